/*
 * Provides the fixture shared by the user facade's login, profile and status tests, with the five
 * repositories behind the facade replaced by mocks. SetUp gives the mocks default answers
 * describing one ordinary player, and a test overrides just the ones it is about. Pictures and
 * voices are not mocked: they are looked up in the rows of RESOURCES, so a code without a row
 * there plays the part of missing data. Player and user info are read when a repository is called,
 * so a test may change them after SetUp.
 */
#pragma once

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

namespace VRDA::Infrastructure::Api::UserApiFixture {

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

// The tests expect these asset names literally. The leader card has one row per stage, awakening 0
// for the picture before and 1 for the one after. Codes such as no_icon, no_voice and no_thumbnail
// are left out on purpose by the tests that use them, so adding rows for them would defeat those
// tests.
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

// The reward is the same item each time and the quantity alone varies, so a test can tell its
// bonuses apart by number.
inline Domain::Reward::Reward Bonus(int quantity) {
    return Domain::Reward::Reward(Domain::Reward::Type::Item, Domain::Reward::RewardId(1),
                                  Domain::Reward::Quantity(quantity));
}

class UserApiTest : public Tests::Support::Api::FacadeTest {
protected:
    // Runs after the members are built and before the test body. A later ON_CALL for the same
    // method takes precedence, which is how tests replace these defaults.
    void SetUp() override {
        OpenData({}, RESOURCES);
        // ReturnRef hands out the member itself, not a copy, so the mock answers with whatever
        // crystal holds at the time and must not be used after the fixture is gone. The same goes
        // for fightStar below.
        ON_CALL(*player, Crystal()).WillByDefault(ReturnRef(crystal));
        ON_CALL(*player, FightStar()).WillByDefault(ReturnRef(fightStar));
        ON_CALL(*player, MaxFP()).WillByDefault(Return(Player::FP(7)));
        ON_CALL(*player, FP()).WillByDefault(Return(Player::FP(0)));
        ON_CALL(*player, TP()).WillByDefault(Return(Player::TP(0)));
        ON_CALL(*player, MaxTP()).WillByDefault(Return(Player::TP(100)));
        ON_CALL(*player, RecoveryTimeTP()).WillByDefault(Return(Player::RecoveryTime(0)));
        ON_CALL(*player, RecoveryTimeFP()).WillByDefault(Return(Player::RecoveryTime(0)));
        ON_CALL(*player, AllTPRecoveryTime()).WillByDefault(Return(Platform::DateTime(2019, 11, 1, 0, 0, 0)));
        ON_CALL(*player, AllFPRecoveryTime()).WillByDefault(Return(Platform::DateTime(2019, 11, 1, 0, 0, 0)));
        // Together with the 1500 experience points given to the mock player, these bounds leave
        // 2000 - 1500 = 500 points to the next rank, the number the profile test expects.
        ON_CALL(*player, MaxExp()).WillByDefault(Return(Player::Exp(2000)));
        ON_CALL(*player, MinExp()).WillByDefault(Return(Player::Exp(1000)));
        // The lambdas capture the fixture and not the value, so each call builds its answer from
        // the current members. Assigning a new userInfo in a test is therefore enough to change
        // what GetUserInfo answers.
        ON_CALL(players, GetHeaderInfoRefresh()).WillByDefault([this] { return Answers::Ok(Header()); });
        ON_CALL(players, GetTPFPInfo()).WillByDefault([this] { return Answers::Ok(Header()); });
        ON_CALL(players, GetUserInfo()).WillByDefault([this] { return Answers::Ok(userInfo); });
        ON_CALL(notifications, SetLocalNotification(_, _)).WillByDefault([](auto, auto) {
            return Answers::Ok(true);
        });
    }

    // Turns the mock pointer into a pointer to the constant interface, so that Answers::Ok is
    // given the type the repository methods answer with. Ownership is shared with the player
    // member.
    std::shared_ptr<const Player::IPlayer> Header() const { return player; }

    // The result is copied into the lambda, so any number of calls get the same list. Calling this
    // again in one test replaces the earlier list.
    void Bonuses(std::vector<std::shared_ptr<const Domain::Login::ILoginBonus>> bonuses) {
        Domain::Login::FetchLoginBonusResult result;
        result.SetLoginBonuses(std::move(bonuses));
        ON_CALL(logins, FetchLoginBonus()).WillByDefault([result] { return Answers::Ok(result); });
    }

    // Only the stage and the leader's resource code vary. The rest is fixed and expected by the
    // profile tests: the birthday is 14 March and the login days are 12.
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

    // The first quantity is the paid one and the second the free one: the status tests expect 70
    // paid and 30 free.
    std::shared_ptr<const Domain::Crystal::ICrystal> crystal =
        Domain::Crystal::CrystalFactory::Create(Domain::Crystal::Quantity(70), Domain::Crystal::Quantity(30));
    std::shared_ptr<const Domain::FightStar::IFightStar> fightStar =
        Domain::FightStar::FightStarFactory::Create(Domain::FightStar::Quantity(4));
    // The casts bring back the mutable mock type, which ON_CALL needs. The static cast is not
    // checked at run time, so WithExp has to create a NiceMock of MockPlayer.
    std::shared_ptr<NiceMock<Tests::Support::MockPlayer>> player =
        std::const_pointer_cast<NiceMock<Tests::Support::MockPlayer>>(
            std::static_pointer_cast<const NiceMock<Tests::Support::MockPlayer>>(
                Tests::Support::MockPlayer::WithExp(1500, 10)));
    std::shared_ptr<const Player::IUserInfo> userInfo = Info(Domain::MyCard::ImageDisplayState::After);

    NiceMock<Tests::Support::MockLoginRepository> logins;
    NiceMock<Tests::Support::MockPlayerRepository> players;
    NiceMock<Tests::Support::MockUserRepository> users;
    NiceMock<Tests::Support::MockNotificationRepository> notifications;
    NiceMock<Tests::Support::MockPossessionItemRepository> possessions;
    StandIn<Domain::Login::IRepository> loginStandIn{"LoginRepository", logins};
    StandIn<Domain::Player::IRepository> playerStandIn{"PlayerRepository", players};
    StandIn<Domain::User::IRepository> userStandIn{"UserRepository", users};
    StandIn<Domain::Notification::IRepository> notificationStandIn{"NotificationRepository", notifications};
    StandIn<Domain::PossessionItem::IRepository> itemStandIn{"PossessionItemRepository", possessions};
    UserApi api;
};

}  // namespace VRDA::Infrastructure::Api::UserApiFixture
