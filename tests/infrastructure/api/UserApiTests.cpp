/*
 * Runs UserApi against gMock repositories and a small set of master rows, and checks the response
 * objects it builds. A fixture loads the rows, gives the shared player mock default answers and
 * puts the repository mocks behind the api through StandIn objects. A test then overrides the
 * answers it cares about, calls the api through Await or AwaitFault and compares the response with
 * numbers it can trace back to the stubs. Because the stubs read fixture fields when they are
 * called, a test may change the player or the user info after SetUp and still see the change.
 */
#include "infrastructure/api/UserApi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "domain/crystal/CrystalFactory.h"
#include "domain/fightstar/FightStarFactory.h"
#include "domain/item/ExpirationAt.h"
#include "domain/login/LoginBonus.h"
#include "domain/mycard/LeaderCardFactory.h"
#include "domain/player/UserInfoFactory.h"
#include "domain/possessionitem/ItemFactory.h"
#include "domain/system/Result.h"
#include "infrastructure/savedata/SaveDataConnection.h"
#include "tests/support/api/FacadeTest.h"
#include "tests/support/db/TempDirectory.h"
#include "tests/support/fakes/Answers.h"
#include "tests/support/fakes/login/MockLoginInfo.h"
#include "tests/support/fakes/login/MockLoginRepository.h"
#include "tests/support/fakes/notification/MockNotificationRepository.h"
#include "tests/support/fakes/player/MockPlayer.h"
#include "tests/support/fakes/player/MockPlayerRepository.h"
#include "tests/support/fakes/possessionitem/MockPossessionItemRepository.h"
#include "tests/support/fakes/user/MockUserRepository.h"
#include "tests/support/savedata/FakeSaveDataConnection.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace Answers = Tests::Support::Answers;
namespace Player = Domain::Player;
namespace User = Data::User;
using Domain::System::Handling::Code;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::ReturnRef;
using Tests::Support::Api::StandIn;
using Kind = User::LoginBonusData::Kind;

// Master rows loaded for the tests by SetUp. The gaps matter as much as the rows: no_icon,
// no_voice and no_thumbnail are used by tests precisely because they have no row here, so adding
// one would defeat those tests. The leader card has two rows that differ in awakening, which lets
// a test tell which stage was looked up.
constexpr const char* RESOURCES = R"sql(
INSERT INTO m_item_image (resource_code, image) VALUES ('reward_a', 'icon_a'), ('reward_d', 'icon_d'),
  ('drink', 'icon_drink');
INSERT INTO m_character_login_bonus_image (character_id, log_standing_normal, log_birthday_standing) VALUES
  (1, 'stand_1', 'birthday_1');
INSERT INTO m_fighter_voice (resource_code, voice) VALUES ('voice_1', 'voice_asset_1');
INSERT INTO m_special_login_reward_image (resource_code, log_back_ground, log_logo, log_chara_standing, log_card_image)
  VALUES ('special_1', 'bg_1', 'logo_1', 'chara_1', 'card_1');
INSERT INTO m_card_thumbnail_image (resource_code, awakening, thumbnail, icon, transparent_image, ssr_mypage_image,
                                    ssr_still_image) VALUES
  ('leader', 0, 'leader_before', '', '', '', ''), ('leader', 1, 'leader_after', '', '', '', '');
)sql";

// Type and id are fixed because the tests distinguish bonuses by quantity and resource code alone.
Domain::Reward::Reward Bonus(int quantity) {
    return Domain::Reward::Reward(Domain::Reward::Type::Item, Domain::Reward::RewardId(1),
                                  Domain::Reward::Quantity(quantity));
}

// Fixture shared by the tests below. Members are built in declaration order and destroyed in
// reverse, so the order is part of the design: mocks first, then the StandIn objects that take
// them, then the api.
class UserApiTest : public Tests::Support::Api::FacadeTest {
protected:
    // Sets defaults with ON_CALL, not EXPECT_CALL, so a test that never triggers a call does not
    // fail. gMock prefers the newest matching ON_CALL, which is how a test replaces a single
    // default and keeps the others.
    void SetUp() override {
        OpenData({}, RESOURCES);
        // ReturnRef hands out a reference to the fixture field itself, so crystal and fightStar
        // have to outlive the use of the player mock.
        ON_CALL(*player, Crystal()).WillByDefault(ReturnRef(crystal));
        ON_CALL(*player, FightStar()).WillByDefault(ReturnRef(fightStar));
        // The maximum of 7 is relied on later by tests that stub other FP values but expect 7 as
        // the top of the gauge.
        ON_CALL(*player, MaxFP()).WillByDefault(Return(Player::FP(7)));
        ON_CALL(*player, FP()).WillByDefault(Return(Player::FP(0)));
        ON_CALL(*player, TP()).WillByDefault(Return(Player::TP(0)));
        ON_CALL(*player, MaxTP()).WillByDefault(Return(Player::TP(100)));
        ON_CALL(*player, RecoveryTimeTP()).WillByDefault(Return(Player::RecoveryTime(0)));
        ON_CALL(*player, RecoveryTimeFP()).WillByDefault(Return(Player::RecoveryTime(0)));
        ON_CALL(*player, AllTPRecoveryTime()).WillByDefault(Return(Platform::DateTime(2019, 11, 1, 0, 0, 0)));
        ON_CALL(*player, AllFPRecoveryTime()).WillByDefault(Return(Platform::DateTime(2019, 11, 1, 0, 0, 0)));
        // With the 1500 experience points given to the player mock, the bounds 1000 and 2000 leave
        // 500 to the next rank, the figure the profile test expects.
        ON_CALL(*player, MaxExp()).WillByDefault(Return(Player::Exp(2000)));
        ON_CALL(*player, MinExp()).WillByDefault(Return(Player::Exp(1000)));
        // The lambda calls Header() anew for each request instead of holding a ready answer. The
        // header refresh and the gauge read share the same player by default; a test that needs
        // them to differ stubs one of them again.
        ON_CALL(players, GetHeaderInfoRefresh()).WillByDefault([this] { return Answers::Ok(Header()); });
        ON_CALL(players, GetTPFPInfo()).WillByDefault([this] { return Answers::Ok(Header()); });
        // Reads the userInfo field at call time, so a test can assign a different profile after
        // SetUp and have it served.
        ON_CALL(players, GetUserInfo()).WillByDefault([this] { return Answers::Ok(userInfo); });
        ON_CALL(notifications, SetLocalNotification(_, _)).WillByDefault([](auto, auto) {
            return Answers::Ok(true);
        });
    }

    // Converts the mutable mock pointer to the const interface pointer that the repository answers
    // carry. Ownership is shared and nothing is copied, so stubs set on player later show through
    // pointers already handed out.
    std::shared_ptr<const Player::IPlayer> Header() const { return player; }

    // Makes the login repository answer with the given bonuses. The lambda captures the result by
    // value because the local is gone by the time the api asks. Calling this again within a test
    // replaces the earlier list, since the newer ON_CALL wins.
    void Bonuses(std::vector<std::shared_ptr<const Domain::Login::ILoginBonus>> bonuses) {
        Domain::Login::FetchLoginBonusResult result;
        result.SetLoginBonuses(std::move(bonuses));
        ON_CALL(logins, FetchLoginBonus()).WillByDefault([result] { return Answers::Ok(result); });
    }

    // Builds a profile whose only variable parts are the leader card's stage and resource code.
    // The default code has thumbnail rows for both stages; passing a code without rows produces a
    // profile whose picture cannot be found. The birthday of 3/14 and the 12 login days reappear
    // as expected values in the profile test.
    std::shared_ptr<const Player::IUserInfo> Info(Domain::MyCard::ImageDisplayState stage,
                                                  std::string leaderCode = "leader") const {
        return Player::UserInfoFactory::Create(
            Domain::Login::UserIdHash("hash-1"), Player::Name("プレイヤー"),
            Player::Heroine(Player::HeroineLastName("姓"), Player::HeroineFirstName("名")),
            Player::RegisterAt(Platform::DateTime(2019, 10, 1, 10, 0, 0)),
            Player::Birthday::RegisteredBirthday(Player::MonthOfBirthday(3), Player::DayOfBirthday(14)),
            Player::LoginDays(12),
            Domain::MyCard::LeaderCardFactory::Create(Domain::Card::CardId(201), stage,
                                                      Domain::ResourceCode(std::move(leaderCode))));
    }

    // The first quantity is the paid one and the second the free one: the tests expect 70 paid and
    // 30 free. Keeping them unequal exposes a swap.
    std::shared_ptr<const Domain::Crystal::ICrystal> crystal =
        Domain::Crystal::CrystalFactory::Create(Domain::Crystal::Quantity(70), Domain::Crystal::Quantity(30));
    std::shared_ptr<const Domain::FightStar::IFightStar> fightStar =
        Domain::FightStar::FightStarFactory::Create(Domain::FightStar::Quantity(4));
    // WithExp hands back a pointer to const, while ON_CALL needs a mutable mock, hence the two
    // casts. The static cast is not checked at run time, so it holds only as long as WithExp
    // really creates a NiceMock<MockPlayer>. The arguments surface later as 1500 experience points
    // and rank 10.
    std::shared_ptr<NiceMock<Tests::Support::MockPlayer>> player =
        std::const_pointer_cast<NiceMock<Tests::Support::MockPlayer>>(
            std::static_pointer_cast<const NiceMock<Tests::Support::MockPlayer>>(
                Tests::Support::MockPlayer::WithExp(1500, 10)));
    // Info uses no fields, so it can be called here while the rest of the fixture is still being
    // constructed.
    std::shared_ptr<const Player::IUserInfo> userInfo = Info(Domain::MyCard::ImageDisplayState::After);

    // NiceMock keeps calls without an expectation from printing warnings, which suits tests that
    // check responses more than interactions.
    NiceMock<Tests::Support::MockLoginRepository> logins;
    NiceMock<Tests::Support::MockPlayerRepository> players;
    NiceMock<Tests::Support::MockUserRepository> users;
    NiceMock<Tests::Support::MockNotificationRepository> notifications;
    NiceMock<Tests::Support::MockPossessionItemRepository> possessions;
    // Each StandIn ties a repository name to the mock declared above it. UserApi is constructed
    // without arguments, so the mocks reach it this way and not through its constructor.
    StandIn<Domain::Login::IRepository> loginStandIn{"LoginRepository", logins};
    StandIn<Domain::Player::IRepository> playerStandIn{"PlayerRepository", players};
    StandIn<Domain::User::IRepository> userStandIn{"UserRepository", users};
    StandIn<Domain::Notification::IRepository> notificationStandIn{"NotificationRepository", notifications};
    StandIn<Domain::PossessionItem::IRepository> itemStandIn{"PossessionItemRepository", possessions};
    // Declared last so that it is created once the StandIn objects exist and is destroyed before
    // them.
    UserApi api;
};

// Sends six bonuses through one call and checks that the records come back in the same order with
// the right concrete types. Pictures come from different tables depending on the kind, so the
// expected names show which row was used: stand_1 and birthday_1 belong to the character row,
// chara_1, bg_1, logo_1 and card_1 to the special reward row.
TEST_F(UserApiTest, EachBonusKindGetsItsPanelPicturesAndAnEmptyIconWithoutARow) {
    namespace L = Domain::Login;
    using Domain::ResourceCode;
    const Platform::DateTime start(2019, 10, 1, 0, 0, 0);
    const Platform::DateTime end(2019, 11, 1, 0, 0, 0);
    // The positions in this list are used as indexes further down, so inserting or reordering a
    // bonus means updating the records[n] checks too. The second bonus uses a code without an icon
    // row. The two birthday bonuses share fighter and special code but differ in date and in the
    // bool flag.
    Bonuses({
        L::LoginBonus::DailyLoginBonus(Bonus(100), ResourceCode("reward_d"), Domain::Fighter::FighterId(1),
                                       Domain::PlayableFighter::Serif("おはよう"), ResourceCode("voice_1")),
        L::LoginBonus::TotalLoginBonus(Bonus(5), ResourceCode("no_icon"), L::TotalLoginDays(30),
                                       Domain::Item::Name("ドリンク")),
        L::LoginBonus::BirthdayLoginBonus(
            Bonus(1), ResourceCode("reward_a"), L::LoginBonusId(1),
            Player::Birthday::RegisteredBirthday(Player::MonthOfBirthday(3), Player::DayOfBirthday(14)),
            Domain::Fighter::FighterId(1), Domain::Fighter::Name("ハヤト"), true,
            Domain::PlayableFighter::Serif("おめでとう"), ResourceCode("voice_1"), ResourceCode("special_1")),
        L::LoginBonus::BirthdayLoginBonus(
            Bonus(1), ResourceCode("reward_a"), L::LoginBonusId(2),
            Player::Birthday::RegisteredBirthday(Player::MonthOfBirthday(5), Player::DayOfBirthday(1)),
            Domain::Fighter::FighterId(1), Domain::Fighter::Name("ハヤト"), false,
            Domain::PlayableFighter::Serif("ありがとう"), ResourceCode("voice_1"), ResourceCode("special_1")),
        L::LoginBonus::CampaignLoginBonus(Bonus(3), ResourceCode("reward_a"), L::LoginBonusId(3),
                                          Domain::Campaign::StartAt(start), Domain::Campaign::EndAt(end),
                                          Domain::PlayableFighter::Serif("キャンペーン"), ResourceCode(""),
                                          ResourceCode("special_1")),
        L::LoginBonus::EventLoginBonus(Bonus(4), ResourceCode("reward_a"), L::LoginBonusId(4),
                                       Domain::Event::StartAt(start), Domain::Event::EndAt(end),
                                       Domain::PlayableFighter::Serif("イベント"), ResourceCode("voice_1"),
                                       ResourceCode("special_1")),
    });
    // The error text is streamed into the assertion so that a failed response reports its reason.
    const auto response = Await(api.GetLoginBonus());
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorMessage().value_or("");
    const auto& records = response.Data();
    // Flattens what the records have in common into tuples, so one comparison covers count, order,
    // kind, quantity and icon.
    std::vector<std::tuple<Kind, int, std::string>> listed;
    for (const auto& record : records) {
        listed.emplace_back(record->BonusKind(), record->Quantity(), record->ThumbnailResourceID());
    }
    // The parentheses around the braced list are required: without them the preprocessor would
    // split the macro argument at the commas inside the braces. The missing icon row gives an
    // empty string and the call still succeeds.
    EXPECT_EQ(listed, (decltype(listed){{Kind::Daily, 100, "icon_d"},
                                        {Kind::Total, 5, ""},
                                        {Kind::Birthday, 1, "icon_a"},
                                        {Kind::Birthday, 1, "icon_a"},
                                        {Kind::Campaign, 3, "icon_a"},
                                        {Kind::Event, 4, "icon_a"}}));
    // A cast to a reference throws std::bad_cast when the record has another concrete type, so
    // these lines also verify that BonusKind and the class agree.
    const auto& daily = dynamic_cast<const User::DailyLoginBonusData&>(*records[0]);
    EXPECT_EQ(daily.Message(), "おはよう");
    EXPECT_EQ(daily.CharacterImageResourceID(), "stand_1");
    EXPECT_EQ(daily.CharacterVoiceResourceID(), "voice_asset_1");
    const auto& total = dynamic_cast<const User::TotalLoginBonusData&>(*records[1]);
    EXPECT_EQ(total.ItemName(), "ドリンク");
    EXPECT_EQ(total.LoginCount(), 30);
    // With the flag set, the picture is the character's birthday standing, birthday_1. The next
    // record has the flag cleared and shows chara_1 from the special reward row, although both
    // name the same fighter.
    const auto& ownBirthday = dynamic_cast<const User::BirthdayLoginBonusData&>(*records[2]);
    EXPECT_EQ(ownBirthday.CharacterImageResourceID(), "birthday_1");
    EXPECT_EQ(ownBirthday.Month(), 3);
    EXPECT_EQ(ownBirthday.CharacterName(), "ハヤト");
    EXPECT_EQ(dynamic_cast<const User::BirthdayLoginBonusData&>(*records[3]).CharacterImageResourceID(),
              "chara_1");
    const auto& campaign = dynamic_cast<const User::CampaignLoginBonusData&>(*records[4]);
    EXPECT_EQ(campaign.CharacterVoiceResourceID(), "");
    EXPECT_EQ(campaign.CharacterImageResourceID(), "chara_1");
    EXPECT_EQ(campaign.BgImageResourceID(), "bg_1");
    EXPECT_EQ(campaign.EndDate(), end);
    const auto& event = dynamic_cast<const User::EventLoginBonusData&>(*records[5]);
    EXPECT_EQ(event.IllustResourceID(), "card_1");
    EXPECT_EQ(event.LogoImageResourceID(), "logo_1");
    EXPECT_EQ(event.BgImageResourceID(), "bg_1");
}

// Covers three outcomes that are easy to confuse: an empty list is a success, missing voice data
// faults the task, and a repository failure becomes an unsuccessful response.
TEST_F(UserApiTest, BonusesFaultOnAMissingVoiceAndPassTheLoginsMessageOn) {
    Bonuses({});
    const auto none = Await(api.GetLoginBonus());
    ASSERT_TRUE(none.IsSuccess());
    EXPECT_TRUE(none.Data().empty());

    // The icon code reward_a and the character row both exist, leaving the voice as the sole
    // lookup without a row. Unlike a missing icon, which yields an empty string, this makes the
    // task fault, so AwaitFault is used in place of Await.
    Bonuses({Domain::Login::LoginBonus::DailyLoginBonus(
        Bonus(1), Domain::ResourceCode("reward_a"), Domain::Fighter::FighterId(1),
        Domain::PlayableFighter::Serif("x"), Domain::ResourceCode("no_voice"))});
    EXPECT_TRUE(AwaitFault(api.GetLoginBonus()));

    // The failure carries a message of its own, and Login has to hand that text to the caller
    // unchanged.
    EXPECT_CALL(logins, Login()).WillOnce([] {
        return Platform::Tasks::FromResult(
            Domain::System::Result::Failure<std::shared_ptr<const Domain::Login::ILoginInfo>>(
                Code(RetryCode), nullptr, Domain::System::Handling::Message("メンテナンス中です")));
    });
    const auto login = Await(api.Login());
    EXPECT_FALSE(login.IsSuccess());
    EXPECT_EQ(login.ErrorMessage(), "メンテナンス中です");
    // The repository fails in the same way as for Login, but here the response is compared with
    // RetryMessage and not with the text placed in the failure.
    EXPECT_CALL(logins, Exists()).WillOnce([] {
        return Platform::Tasks::FromResult(Domain::System::Result::Failure<bool>(
            Code(RetryCode), nullptr, Domain::System::Handling::Message("メンテナンス中です")));
    });
    EXPECT_EQ(Await(api.ExistsUser()).ErrorMessage(), RetryMessage);
}

// Checks that the arguments of CreatePlayer, in the order player name, last name, first name, end
// up in the matching fields of the profile given to Register. The three strings all differ, so any
// swap shows up.
TEST_F(UserApiTest, ANewPlayerGetsTheHeroinesNamesInTheirPlaces) {
    auto created = std::make_shared<NiceMock<Tests::Support::MockLoginInfo>>();
    ON_CALL(*created, Id()).WillByDefault(Return(Domain::Login::UserIdHash("new")));
    // Held as a const interface pointer so that the answers built from it have the repository's
    // result type.
    const std::shared_ptr<const Domain::Login::ILoginInfo> login = created;
    ON_CALL(logins, Create()).WillByDefault([login] { return Answers::Ok(login); });
    ON_CALL(logins, Login()).WillByDefault([login] { return Answers::Ok(login); });
    std::shared_ptr<const Player::IUserInfo> registered;
    // Keeps a shared pointer to the registered profile so it can be inspected after the call has
    // finished. WillOnce also makes the test fail if Register is called twice or not at all.
    EXPECT_CALL(players, Register(_)).WillOnce([&](std::shared_ptr<const Player::IUserInfo> info) {
        registered = info;
        return Answers::Ok(info);
    });
    const auto response = Await(api.CreatePlayer("プレイヤー", "姓", "名"));
    ASSERT_TRUE(response.IsSuccess());
    // Stops the test here if nothing was registered, as the following lines dereference the
    // pointer.
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered->Name().Value(), "プレイヤー");
    EXPECT_EQ(registered->HeroineInfo().LastName().Value(), "姓");
    EXPECT_EQ(registered->HeroineInfo().FirstName().Value(), "名");
}

// Walks through a save file's life: before anything is saved, after saving credentials, and after
// a refused deletion.
TEST_F(UserApiTest, ThePlayerIdComesFromTheSaveFileAndDeletingIsRefused) {
    // The order of these three locals matters. The file's path lies in the folder and the scope
    // refers to the file, so reverse destruction ends the scope first and removes the folder last.
    Tests::Support::TempDirectory folder;
    SaveData::SaveDataConnection::SaveDataConnectionImpl file{folder / "data.bin"};
    Tests::Support::ScopedSaveDataConnection scope{file};
    // Nothing has been saved yet, and that counts as a successful answer with an empty id, not as
    // an error.
    const auto none = Await(api.GetPlayerID());
    ASSERT_TRUE(none.IsSuccess());
    EXPECT_EQ(none.Data(), "");

    file.Save(Credentials());
    EXPECT_EQ(Await(api.GetPlayerID()).Data(), "user-hash-1");
    // The refusal is an unsuccessful response with a message, not a fault. The checks after it
    // confirm that the file is still there and still yields the same id.
    const auto deleted = Await(api.DeleteSaveData());
    EXPECT_FALSE(deleted.IsSuccess());
    EXPECT_TRUE(deleted.ErrorMessage().has_value());
    EXPECT_TRUE(SaveData::SaveDataConnection::Exists());
    EXPECT_EQ(Await(api.GetPlayerID()).Data(), "user-hash-1");
}

// Gives the gauges distinct numbers and checks that each reaches its own place in the header, then
// that notification counts turn into on/off badges.
TEST_F(UserApiTest, TheStatusShowsTheHeaderAndTheFooterBadges) {
    ON_CALL(*player, TP()).WillByDefault(Return(Player::TP(80)));
    ON_CALL(*player, MaxTP()).WillByDefault(Return(Player::TP(120)));
    ON_CALL(*player, FP()).WillByDefault(Return(Player::FP(3)));
    // The stubbed time is in milliseconds: 90000 is expected back as a TimeSpan of 90 seconds.
    ON_CALL(*player, RecoveryTimeFP()).WillByDefault(Return(Player::RecoveryTime(90000)));
    using Domain::User::NotificationCount;
    // Zero and non-zero counts alternate, so a badge taken from a neighbouring count would be
    // noticed. The counts 2, 1 and 5 all become true, and the zeros become false.
    ON_CALL(users, FetchNotificationInfo()).WillByDefault([] {
        return Answers::Ok(Domain::User::NotificationCountTable(NotificationCount(0), NotificationCount(2),
                                                                NotificationCount(0), NotificationCount(1),
                                                                NotificationCount(0), NotificationCount(5)));
    });
    const auto response = Await(api.GetPlayerStatus());
    ASSERT_TRUE(response.IsSuccess());
    const auto& header = *response.Data()->HeaderData();
    EXPECT_EQ(header.Rank(), 10);
    EXPECT_EQ(std::make_tuple(header.TpData()->Point(), header.TpData()->Max()), std::make_tuple(80, 120));
    EXPECT_EQ(std::make_tuple(header.FpData()->Point(), header.FpData()->Max()), std::make_tuple(3, 7));
    EXPECT_EQ(header.FpData()->RemainingTimeToRecovery(), Platform::TimeSpan::FromSeconds(90));
    EXPECT_EQ(std::make_tuple(header.FightStar(), header.PaidCrystal(), header.FreeCrystal()),
              std::make_tuple(4, 70, 30));
    const auto& footer = *response.Data()->FooterData();
    EXPECT_EQ(std::make_tuple(footer.IsActiveMainStoryNotification(), footer.IsActiveSideStoryNotification(),
                              footer.IsActiveCardStoryNotification(), footer.IsActiveEventStoryNotification(),
                              footer.IsActiveFightCampaignNotification(),
                              footer.IsActiveTrainingCampaignNotification()),
              std::make_tuple(false, true, false, true, false, true));

    // The separate FP call has to agree with the header: 3 from this test's stub and 7 from the
    // SetUp default.
    const auto fp = Await(api.GetFP());
    ASSERT_TRUE(fp.IsSuccess());
    EXPECT_EQ(std::make_tuple(fp.Data()->Point(), fp.Data()->Max()), std::make_tuple(3, 7));
}

// Checks how the response to a crystal recovery is assembled when the repository result leaves
// parts to be derived, and that a failure code is passed on.
TEST_F(UserApiTest, CrystalRecoveriesAnswerBeforeAfterAndTheBalance) {
    // The result carries 200 points restored, 250 afterwards and a maximum of 260, but no figure
    // for before. The expected 50 is 250 - 200.
    ON_CALL(players, RecoveryTpByCrystal()).WillByDefault([this] {
        return Answers::Ok(Player::RecoveryTPByCrystalResult(crystal, Player::TP(200), Player::TP(250),
                                                             Player::TP(260), Player::RecoveryTime(1000)));
    });
    const auto tp = Await(api.RecoveryTpByCrystal());
    ASSERT_TRUE(tp.IsSuccess());
    EXPECT_EQ(std::make_tuple(tp.Data()->BeforePointData(), tp.Data()->RecoveryValue(),
                              tp.Data()->AfterPointData()->Point(), tp.Data()->AfterPointData()->Max(),
                              tp.Data()->PaidCrystal(), tp.Data()->FreeCrystal()),
              std::make_tuple(50, 200, 250, 260, 70, 30));

    // The FP answer has no maximum: it is the player's, read afterwards; the balance was not read.
    ON_CALL(players, RecoveryFpByCrystal()).WillByDefault([] {
        return Answers::Ok(Player::RecoveryFPByCrystalResult(nullptr, Player::FP(7), Player::FP(0),
                                                             Player::RecoveryTime(0)));
    });
    // In this result the first figure, 7, is expected back as the gauge afterwards and the second,
    // 0, as the amount restored, the other way round from the TP result. Before is therefore 7 - 0
    // = 7, even though the header stub reports 0 FP. The null balance shows up as 0 paid crystals.
    const auto fp = Await(api.RecoveryFpByCrystal());
    ASSERT_TRUE(fp.IsSuccess());
    EXPECT_EQ(std::make_tuple(fp.Data()->BeforePointData(), fp.Data()->RecoveryValue(),
                              fp.Data()->AfterPointData()->Point(), fp.Data()->AfterPointData()->Max(),
                              fp.Data()->PaidCrystal()),
              std::make_tuple(7, 0, 7, 7, 0));

    // This expectation takes precedence over the ON_CALL set earlier in the test, so the same api
    // call now meets a failure.
    EXPECT_CALL(players, RecoveryTpByCrystal()).WillOnce([] {
        return Answers::Fail<Player::RecoveryTPByCrystalResult>(Code(RetryCode));
    });
    EXPECT_EQ(Await(api.RecoveryTpByCrystal()).ErrorCode(), RetryCode);
}

// The answer to an item recovery mixes two sources: name, icon and expiry belong to the item
// looked up, while the quantity left and the player come from the recovery result.
TEST_F(UserApiTest, AnItemRecoveryAnswersTheItemLeftWithoutAnEndDate) {
    // Builds the held item with a chosen icon code. Its quantity of 1 differs from the quantities
    // in the recovery results on purpose of comparison: the response must show the latter.
    const auto held = [](std::string code) {
        return Domain::PossessionItem::ItemFactory::Create(
            Domain::Item::ItemId(1001), {}, Domain::Item::Name("ドリンク"), Domain::Item::Description("回復"),
            Domain::Item::UseEffect::TpRecovery, Domain::Item::EffectValue(50),
            Domain::PossessionItem::Quantity(1), Domain::Item::ExpirationAt::Unlimited(),
            Domain::ResourceCode(std::move(code)));
    };
    std::string code = "drink";
    // Captures code by reference, so assigning a new value later in the test changes the item
    // returned from then on.
    ON_CALL(possessions, FindById(_)).WillByDefault([&](auto) { return Answers::Ok(held(code)); });
    ON_CALL(players, RecoveryTPByItem(_)).WillByDefault([this](auto) {
        Player::RecoveryTPByUseItemResult used;
        used.SetItemQuantity(Domain::PossessionItem::Quantity(0));
        used.SetPlayer(player);
        used.SetRecoveryTp(Player::TP(50));
        return Answers::Ok(used);
    });
    ON_CALL(*player, TP()).WillByDefault(Return(Player::TP(90)));
    ON_CALL(*player, MaxTP()).WillByDefault(Return(Player::TP(100)));
    const auto response = Await(api.RecoveryTpByItem(1001));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorMessage().value_or("");
    const auto& result = *response.Data();
    // The gauge stands at 90 of 100 after 50 points were restored, so 90 - 50 = 40 is the value
    // before.
    EXPECT_EQ(
        std::make_tuple(result.BeforePointData(), result.RecoveryValue(), result.AfterPointData()->Point()),
        std::make_tuple(40, 50, 90));
    // Quantity 0 is what remains after the use. An expiry of Unlimited is reported as having no
    // end date.
    const auto& item = *result.ItemData();
    EXPECT_EQ(std::make_tuple(item.ID(), item.Quantity(), item.ExistsEndDate(), item.ThumbnailResourseID()),
              std::make_tuple(1001, 0, false, std::string("icon_drink")));

    // The item is used by then: a missing icon row leaves the icon empty.
    code = "no_icon";
    ON_CALL(players, RecoveryFPByItem(_)).WillByDefault([this](auto) {
        Player::RecoveryFPByUseItemResult used;
        used.SetItemQuantity(Domain::PossessionItem::Quantity(2));
        used.SetPlayer(player);
        used.SetRecoveryFp(Player::FP(1));
        return Answers::Ok(used);
    });
    ON_CALL(*player, FP()).WillByDefault(Return(Player::FP(4)));
    // The maximum of 7 is not part of the recovery result's own figures; it comes from the player
    // mock's default.
    const auto fp = Await(api.RecoveryFpByItem(1001));
    ASSERT_TRUE(fp.IsSuccess()) << fp.ErrorMessage().value_or("");
    EXPECT_EQ(fp.Data()->AfterPointData()->Max(), 7);
    EXPECT_EQ(fp.Data()->ItemData()->ThumbnailResourseID(), "");
    EXPECT_EQ(fp.Data()->ItemData()->Quantity(), 2);
}

// When a recovery reaches the top of the gauge, subtracting the restored points understates what
// was there before. These cases expect the value read from the header ahead of the recovery, and
// the subtraction only when that read fails.
TEST_F(UserApiTest, ARecoveryThatFillsTheGaugeShowsTheGaugeTheHeaderHeldBeforeIt) {
    // The header before the use; after it the gauge is held at its top, whatever the server keeps above.
    std::int32_t tpBefore = 0;
    // A second player for the state ahead of the recovery; the fixture's player holds the state
    // after it. Its TP is read through a reference so each case can set its own starting value.
    auto before = std::make_shared<NiceMock<Tests::Support::MockPlayer>>();
    ON_CALL(*before, TP()).WillByDefault([&tpBefore] { return Player::TP(tpBefore); });
    ON_CALL(*before, FP()).WillByDefault(Return(Player::FP(7)));
    ON_CALL(*before, MaxFP()).WillByDefault(Return(Player::FP(10)));
    ON_CALL(*before, AllFPRecoveryTime()).WillByDefault(Return(Platform::DateTime(2019, 11, 1, 0, 0, 0)));
    // Counts gauge reads so that the first returns the earlier state and later ones the current
    // player. It must go back to 0 before each new recovery, or that recovery would see the full
    // gauge as its starting point.
    int reads = 0;
    ON_CALL(players, GetTPFPInfo()).WillByDefault([&] {
        // The explicit pointer type gives both branches of the conditional the same type.
        return Answers::Ok(++reads == 1 ? std::shared_ptr<const Player::IPlayer>(before) : Header());
    });
    ON_CALL(*player, TP()).WillByDefault(Return(Player::TP(400)));
    ON_CALL(*player, MaxTP()).WillByDefault(Return(Player::TP(400)));
    ON_CALL(*player, FP()).WillByDefault(Return(Player::FP(10)));
    ON_CALL(*player, MaxFP()).WillByDefault(Return(Player::FP(10)));
    ON_CALL(possessions, FindById(_)).WillByDefault([](auto) {
        return Answers::Ok(Domain::PossessionItem::ItemFactory::Create(
            Domain::Item::ItemId(1001), {}, Domain::Item::Name("ドリンク"), Domain::Item::Description("回復"),
            Domain::Item::UseEffect::TpRecovery, Domain::Item::EffectValue(50),
            Domain::PossessionItem::Quantity(5), Domain::Item::ExpirationAt::Unlimited(),
            Domain::ResourceCode("drink")));
    });
    ON_CALL(players, RecoveryTPByItem(_)).WillByDefault([this](auto) {
        Player::RecoveryTPByUseItemResult used;
        used.SetItemQuantity(Domain::PossessionItem::Quantity(5));
        used.SetPlayer(player);
        used.SetRecoveryTp(Player::TP(50));
        return Answers::Ok(used);
    });
    // Crystals restore a whole gauge, whatever was missing.
    ON_CALL(players, RecoveryTpByCrystal()).WillByDefault([this] {
        return Answers::Ok(Player::RecoveryTPByCrystalResult(crystal, Player::TP(400), Player::TP(400),
                                                             Player::TP(400), Player::RecoveryTime(0)));
    });
    ON_CALL(players, RecoveryFpByCrystal()).WillByDefault([this] {
        return Answers::Ok(Player::RecoveryFPByCrystalResult(crystal, Player::FP(10), Player::FP(10),
                                                             Player::RecoveryTime(0)));
    });

    using Shown = std::tuple<std::int32_t, std::int32_t>;
    // 400 - 50 would give 350, but the player held 380 and lost the overflow at the top, so 380 is
    // expected.
    tpBefore = 380;
    const auto drink = Await(api.RecoveryTpByItem(1001));
    ASSERT_TRUE(drink.IsSuccess()) << drink.ErrorMessage().value_or("");
    EXPECT_EQ(Shown(drink.Data()->BeforePointData(), drink.Data()->AfterPointData()->Point()),
              Shown(380, 400));
    reads = 0;
    tpBefore = 390;
    // The crystal result says 400 were restored, and 400 - 400 would show 0. The header's 390 is
    // the value expected.
    const auto tp = Await(api.RecoveryTpByCrystal());
    ASSERT_TRUE(tp.IsSuccess());
    EXPECT_EQ(Shown(tp.Data()->BeforePointData(), tp.Data()->AfterPointData()->Point()), Shown(390, 400));
    reads = 0;
    // The same rule for FP: 10 - 10 would be 0, while the header read beforehand held 7.
    const auto fp = Await(api.RecoveryFpByCrystal());
    ASSERT_TRUE(fp.IsSuccess());
    EXPECT_EQ(Shown(fp.Data()->BeforePointData(), fp.Data()->AfterPointData()->Point()), Shown(7, 10));

    // Without a header to read, the points restored give it, never below nothing.
    ON_CALL(players, GetTPFPInfo()).WillByDefault([] {
        return Answers::Fail<std::shared_ptr<const Player::IPlayer>>(Code(RetryCode));
    });
    // With the header read failing, the recovery itself still succeeds and the value before falls
    // back to 400 - 400 = 0.
    const auto unread = Await(api.RecoveryTpByCrystal());
    ASSERT_TRUE(unread.IsSuccess());
    EXPECT_EQ(unread.Data()->BeforePointData(), 0);
}

// Compares the full profile with the values from the fixture, then checks that the answers to a
// rename and a birthday registration resolve the leader picture in the same way.
TEST_F(UserApiTest, TheProfileShowsTheLeaderInTheStageItDisplaysForEveryOperation) {
    // Both stubs ignore their argument and return the fixture's profile, so these checks concern
    // how the answer is built, not whether the new value was stored.
    ON_CALL(players, RenameAvatarFirstName(_)).WillByDefault([this](auto) { return Answers::Ok(userInfo); });
    ON_CALL(players, RegisterBirthDay(_)).WillByDefault([this](auto) { return Answers::Ok(userInfo); });
    const auto profile = Await(api.GetProfile());
    ASSERT_TRUE(profile.IsSuccess()) << profile.ErrorMessage().value_or("");
    const auto& data = *profile.Data();
    // The 500 points to the next rank are 2000 - 1500, the player's upper bound less the current
    // experience.
    EXPECT_EQ(std::make_tuple(data.Rank(), data.RankMax(), data.NextExp(), data.MinExp(), data.MaxExp()),
              std::make_tuple(10, 200, std::int64_t{500}, std::int64_t{1000}, std::int64_t{2000}));
    EXPECT_EQ(std::make_tuple(data.UserID(), data.UserName(), data.LastName(), data.FirstName()),
              std::make_tuple("hash-1", "プレイヤー", "姓", "名"));
    EXPECT_EQ(
        std::make_tuple(data.IsRegisteredBirthday(), data.BirthMonth(), data.BirthDay(), data.LoginCount()),
        std::make_tuple(true, 3, 14, 12));
    // The fixture's leader is in the After stage, which selects the row with awakening 1; the
    // Before stage's row would give leader_before.
    EXPECT_EQ(data.LeaderCardImageResourceID(), "leader_after");

    const auto renamed = Await(api.ChangeFirstName("名"));
    ASSERT_TRUE(renamed.IsSuccess());
    EXPECT_EQ(renamed.Data()->LeaderCardImageResourceID(), "leader_after");
    // The profile behind this answer does have a birthday, but a rename's response leaves it
    // unregistered with month 0. The birthday registration below is the operation that reports it.
    EXPECT_FALSE(renamed.Data()->IsRegisteredBirthday());
    EXPECT_EQ(renamed.Data()->BirthMonth(), 0);
    const auto birthday = Await(api.RegisterBirthday(3, 14));
    ASSERT_TRUE(birthday.IsSuccess());
    EXPECT_TRUE(birthday.Data()->IsRegisteredBirthday());
    EXPECT_EQ(birthday.Data()->LeaderCardImageResourceID(), "leader_after");

    // Only the month is checked.
    EXPECT_EQ(Await(api.RegisterBirthday(13, 1)).ErrorCode(), 99999999);
    // Month 2 is within range, so day 30 passes through to the repository stub, which accepts
    // anything.
    EXPECT_TRUE(Await(api.RegisterBirthday(2, 30)).IsSuccess());
}

// Separates reading from changing: a lookup gap faults a plain read, but once a change has been
// made the caller is told it succeeded, with the missing parts left blank.
TEST_F(UserApiTest, AChangeMadeIsAnsweredWhenItsPicturesOrRereadsAreMissing) {
    // Takes effect because the default GetUserInfo stub reads this field when called. The code has
    // no thumbnail row in either stage.
    userInfo = Info(Domain::MyCard::ImageDisplayState::Before, "no_thumbnail");
    EXPECT_TRUE(AwaitFault(api.GetProfile())) << "no change made: missing master data";
    ON_CALL(players, RenamePlayer(_)).WillByDefault([this](auto) { return Answers::Ok(userInfo); });
    // Uses the same profile that has just made GetProfile fault; here the picture is left empty
    // instead.
    const auto renamed = Await(api.ChangeUserName("新しい名前"));
    ASSERT_TRUE(renamed.IsSuccess());
    EXPECT_EQ(renamed.Data()->LeaderCardImageResourceID(), "");

    // Neither the profile nor the header could be read again: the change itself is answered.
    ON_CALL(players, RenameAvatarLastName(_)).WillByDefault([](auto) {
        return Answers::Ok(std::shared_ptr<const Player::IUserInfo>());
    });
    ON_CALL(players, GetHeaderInfoRefresh()).WillByDefault([] {
        return Answers::Fail<std::shared_ptr<const Player::IPlayer>>(Code(RetryCode));
    });
    // With a null profile and no header, the rank falls back to 0, and the last name can only come
    // from the argument.
    const auto lastName = Await(api.ChangeLastName(""));
    ASSERT_TRUE(lastName.IsSuccess());
    EXPECT_EQ(lastName.Data()->LastName(), "");
    EXPECT_EQ(lastName.Data()->Rank(), 0);
    ON_CALL(players, RenameAvatarLastName(_)).WillByDefault([](auto) {
        return Answers::Ok(std::shared_ptr<const Player::IUserInfo>());
    });
    // A non-empty name makes that visible: the repository returned no profile, yet the answer
    // carries the name that was passed in.
    EXPECT_EQ(Await(api.ChangeLastName("姓二")).Data()->LastName(), "姓二");
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
