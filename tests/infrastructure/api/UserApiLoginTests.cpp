/*
 * Tests the facade's login side over the mocked repositories: the records made from login bonuses,
 * the creation of a player, the stored player id and the errors of login. The bonus tests feed
 * domain bonuses in through Bonuses and check the records that GetLoginBonus builds with pictures
 * and voices from the fixture's resource rows. Missing data is treated in two ways, since an icon
 * without a row is left empty while a voice without a row makes the call fault. The player id test
 * replaces the save file connection with one of its own for its duration.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/infrastructure/api/UserApiFixture.h"

namespace VRDA::Infrastructure::Api {
namespace {

using namespace UserApiFixture;

// Sends one list with every kind handled here, birthday twice, through a single call. The records
// must come back in the order given, because the checks below pick them by index.
TEST_F(UserApiTest, EachBonusKindGetsItsPanelPicturesAndAnEmptyIconWithoutARow) {
    namespace L = Domain::Login;
    using Domain::ResourceCode;
    const Platform::DateTime start(2019, 10, 1, 0, 0, 0);
    const Platform::DateTime end(2019, 11, 1, 0, 0, 0);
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
    // Kind, quantity and icon are compared for the whole list at once, so a missing, extra or
    // swapped record shows up before the details are checked.
    const auto response = Await(api.GetLoginBonus());
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorMessage().value_or("");
    const auto& records = response.Data();
    std::vector<std::tuple<Kind, int, std::string>> listed;
    for (const auto& record : records) {
        listed.emplace_back(record->BonusKind(), record->Quantity(), record->ThumbnailResourceID());
    }
    // The total bonus uses the code no_icon, which has no row, and still gets a record with its
    // quantity of 5. The reward_d and reward_a codes resolve to icon_d and icon_a.
    EXPECT_EQ(listed, (decltype(listed){{Kind::Daily, 100, "icon_d"},
                                        {Kind::Total, 5, ""},
                                        {Kind::Birthday, 1, "icon_a"},
                                        {Kind::Birthday, 1, "icon_a"},
                                        {Kind::Campaign, 3, "icon_a"},
                                        {Kind::Event, 4, "icon_a"}}));
    // Each kind has its own class, so the record is cast to reach its fields; a reference cast
    // throws when the class is not the expected one. The standing picture comes from the row of
    // character 1.
    const auto& daily = dynamic_cast<const User::DailyLoginBonusData&>(*records[0]);
    EXPECT_EQ(daily.Message(), "おはよう");
    EXPECT_EQ(daily.CharacterImageResourceID(), "stand_1");
    EXPECT_EQ(daily.CharacterVoiceResourceID(), "voice_asset_1");
    const auto& total = dynamic_cast<const User::TotalLoginBonusData&>(*records[1]);
    EXPECT_EQ(total.ItemName(), "ドリンク");
    EXPECT_EQ(total.LoginCount(), 30);
    // The flag in the bonus chooses the picture. With true the character's own birthday picture is
    // shown, birthday_1, and with false the one from the special_1 row, chara_1.
    const auto& ownBirthday = dynamic_cast<const User::BirthdayLoginBonusData&>(*records[2]);
    EXPECT_EQ(ownBirthday.CharacterImageResourceID(), "birthday_1");
    EXPECT_EQ(ownBirthday.Month(), 3);
    EXPECT_EQ(ownBirthday.CharacterName(), "ハヤト");
    EXPECT_EQ(dynamic_cast<const User::BirthdayLoginBonusData&>(*records[3]).CharacterImageResourceID(),
              "chara_1");
    // Campaign and event share the special_1 row. The campaign shows its standing character, while
    // the event is checked for the card illustration and the logo; both take the background bg_1.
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

// Covers three outcomes in turn: an empty list is a success, a voice code without a row is a fault
// and not a failed response, and a refused login keeps the message it came with.
TEST_F(UserApiTest, BonusesFaultOnAMissingVoiceAndPassTheLoginsMessageOn) {
    Bonuses({});
    const auto none = Await(api.GetLoginBonus());
    ASSERT_TRUE(none.IsSuccess());
    EXPECT_TRUE(none.Data().empty());

    Bonuses({Domain::Login::LoginBonus::DailyLoginBonus(
        Bonus(1), Domain::ResourceCode("reward_a"), Domain::Fighter::FighterId(1),
        Domain::PlayableFighter::Serif("x"), Domain::ResourceCode("no_voice"))});
    EXPECT_TRUE(AwaitFault(api.GetLoginBonus()));

    // WillOnce also demands exactly one call, so a facade that repeated the login by itself would
    // break the test.
    EXPECT_CALL(logins, Login()).WillOnce([] {
        return Platform::Tasks::FromResult(
            Domain::System::Result::Failure<std::shared_ptr<const Domain::Login::ILoginInfo>>(
                Code(RetryCode), nullptr, Domain::System::Handling::Message("メンテナンス中です")));
    });
    const auto login = Await(api.Login());
    EXPECT_FALSE(login.IsSuccess());
    EXPECT_EQ(login.ErrorMessage(), "メンテナンス中です");
    // The repository fails with the same code and message as the login did, but here the facade
    // answers with the text belonging to the code. The message of the failure gets through for the
    // login alone.
    EXPECT_CALL(logins, Exists()).WillOnce([] {
        return Platform::Tasks::FromResult(Domain::System::Result::Failure<bool>(
            Code(RetryCode), nullptr, Domain::System::Handling::Message("メンテナンス中です")));
    });
    EXPECT_EQ(Await(api.ExistsUser()).ErrorMessage(), RetryMessage);
}

TEST_F(UserApiTest, ANewPlayerGetsTheHeroinesNamesInTheirPlaces) {
    auto created = std::make_shared<NiceMock<Tests::Support::MockLoginInfo>>();
    ON_CALL(*created, Id()).WillByDefault(Return(Domain::Login::UserIdHash("new")));
    // Typed as the constant interface, so that Answers::Ok makes the result type that Create and
    // Login answer with; the mock's own type would not match.
    const std::shared_ptr<const Domain::Login::ILoginInfo> login = created;
    ON_CALL(logins, Create()).WillByDefault([login] { return Answers::Ok(login); });
    ON_CALL(logins, Login()).WillByDefault([login] { return Answers::Ok(login); });
    std::shared_ptr<const Player::IUserInfo> registered;
    // Keeps the info handed to Register for the checks below. The references are valid because the
    // call happens while this test body is still waiting.
    EXPECT_CALL(players, Register(_)).WillOnce([&](std::shared_ptr<const Player::IUserInfo> info) {
        registered = info;
        return Answers::Ok(info);
    });
    const auto response = Await(api.CreatePlayer("プレイヤー", "姓", "名"));
    ASSERT_TRUE(response.IsSuccess());
    // Stops here if Register was never reached, since the next lines read through the pointer.
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered->Name().Value(), "プレイヤー");
    // The arguments run player name, last name, first name. Three different texts make a swap
    // visible.
    EXPECT_EQ(registered->HeroineInfo().LastName().Value(), "姓");
    EXPECT_EQ(registered->HeroineInfo().FirstName().Value(), "名");
}

TEST_F(UserApiTest, ThePlayerIdComesFromTheSaveFileAndDeletingIsRefused) {
    Tests::Support::TempDirectory folder;
    // The scope is declared after the file and so ends before it, which keeps the connection from
    // pointing to a destroyed file. Nothing has been saved yet, so the id is read as empty and not
    // as an error.
    SaveData::SaveDataConnection::SaveDataConnectionImpl file{folder / "data.bin"};
    Tests::Support::ScopedSaveDataConnection scope{file};
    const auto none = Await(api.GetPlayerID());
    ASSERT_TRUE(none.IsSuccess());
    EXPECT_EQ(none.Data(), "");

    file.Save(Credentials());
    EXPECT_EQ(Await(api.GetPlayerID()).Data(), "user-hash-1");
    // The refusal is a failed response with a message, and the checks after it make sure that the
    // file is still there and still gives the same id.
    const auto deleted = Await(api.DeleteSaveData());
    EXPECT_FALSE(deleted.IsSuccess());
    EXPECT_TRUE(deleted.ErrorMessage().has_value());
    EXPECT_TRUE(SaveData::SaveDataConnection::Exists());
    EXPECT_EQ(Await(api.GetPlayerID()).Data(), "user-hash-1");
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
