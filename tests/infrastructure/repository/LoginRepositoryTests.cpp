/*
 * Checks LoginRepository in its three duties: creating a user, logging in with the stored
 * credentials, and turning a login bonus grant into typed bonuses. The account tests compare the
 * save file before and after a call with what the server was sent. The bonus tests call
 * OpenBonuses first, then feed a JSON grant made by Grant through Bonuses and look at the concrete
 * kinds with As. Partner and voice line may be drawn at random, so those tests script the draws. A
 * broken grant faults the task, while an error status from the server comes back as a Failure
 * result.
 */
#include "infrastructure/repository/LoginRepository.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "domain/algorithm/ramdom/RandomSource.h"
#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/repository/ContactSaveDataConnection.h"
#include "tests/infrastructure/repository/SaveFileRepositoryTest.h"
#include "tests/support/repository/sets/FighterSets.h"
#include "tests/support/repository/sets/ItemSets.h"
#include "tests/support/repository/sets/LoginSets.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;
using Domain::System::Handling::Code;
namespace Login = Domain::Login;
namespace Ramdom = Domain::Algorithm::Ramdom;

constexpr const char* GRANT = "/loginBonus";

// The three reward arguments are pasted in as raw JSON, so a caller passes "null" for a missing
// reward and an array, possibly "[]", for the specials. The show flags and the 12 login days are
// fixed.
std::string Grant(int fighterId, const std::string& daily, const std::string& total,
                  const std::string& specials) {
    return R"({"is_show_daily_bonus":1,"fighter_id":)" + std::to_string(fighterId) + R"(,"daily":)" + daily +
           R"(,"is_show_total_login_bonus":1,"total_login_days":12,"total_login":)" + total +
           R"(,"special_bonus_list":)" + specials + "}";
}

class LoginRepositoryTest : public SaveFileRepositoryTest {
protected:
    void OpenBonuses() {
        Store(Record());  // the signed client sends its credentials
        // The bonuses are joined from these sets: fighters for the partner, items for the rewards,
        // voices for the spoken lines, and the special rewards for the login_bonus_id values.
        OpenMaster(MasterFixture()
                       .With(Sets::Fighters())
                       .With(Sets::Items())
                       .With(Sets::LoginVoices())
                       .With(Sets::SpecialLoginRewards()));
    }
    // Queues the grant for a single request and fetches at once, so one test can call it
    // repeatedly with different grants. It reads the success result directly and therefore suits
    // grants that are expected to work.
    std::vector<std::shared_ptr<const Login::ILoginBonus>> Bonuses(const std::string& grant) {
        server.ReplyOnce(GRANT, grant);
        return Await(repository.FetchLoginBonus()).AsSuccess()->Result().LoginBonuses();
    }
    // Checks the kind of a bonus and gives access to it. The reference points into the object
    // owned by the shared pointer, so the list of bonuses has to outlive it.
    template <class Kind>
    static const Kind& As(const std::shared_ptr<const Login::ILoginBonus>& bonus) {
        const auto* kind = dynamic_cast<const Kind*>(bonus.get());
        if (kind == nullptr) {
            // A pointer cast gives null for the wrong kind; throwing ends the test with a message
            // instead of dereferencing null.
            throw std::runtime_error("another kind of bonus");
        }
        return *kind;
    }

    Login::IRepository& repository = LoginRepository::Instance();
};

TEST_F(LoginRepositoryTest, CreateOnAFreshDeviceSavesAWholeNewRecord) {
    // Has to come before Create, which writes the save file that Exists looks for.
    EXPECT_FALSE(Await(repository.Exists()).AsSuccess()->Result());
    server.Reply("/user/create", R"({"userId":"new-user","authKey":"new-key"})");
    const auto info = Await(repository.Create()).AsSuccess()->Result();
    EXPECT_EQ(server.Last("/user/create").body, R"({"platform":1})");
    EXPECT_EQ(info->Id().Value(), "new-user");
    EXPECT_EQ(info->AuthKey().Value(), "new-key");

    EXPECT_TRUE(Await(repository.Exists()).AsSuccess()->Result());
    const SaveData::Data stored = Stored();
    EXPECT_EQ(stored.UserHash, "new-user");
    EXPECT_EQ(stored.AuthKey, "new-key");
    // The server's reply holds just the two credentials, so the settings from here on are the
    // defaults that Create fills in itself.
    EXPECT_TRUE(stored.IsEnabledPushNotifications);
    EXPECT_FALSE(stored.IsFightFaster);
    EXPECT_FALSE(stored.IsTrainingFaster);
    EXPECT_EQ(stored.Tutorial, std::vector<SaveData::Data::TutorialType>{});
    EXPECT_EQ(stored.AssetBundleVersion(), "0000.00.00.00");
    EXPECT_EQ(stored.Volume, (SaveData::Data::VolumeSetting{7, 3, 8}));
    // A separate reader of the save data has to find the new user as well.
    EXPECT_EQ(Await(ContactSaveDataConnection::Instance().Load()).UserHash, "new-user");
}

TEST_F(LoginRepositoryTest, CreateWithASaveFileSendsNothingAndAnswersTheStoredCredentials) {
    Store(Record());
    const auto info = Await(repository.Create()).AsSuccess()->Result();
    EXPECT_EQ(info->Id().Value(), UserHash);
    // An existing save file decides the matter without the server; a second create request would
    // replace the player's account.
    EXPECT_EQ(server.Count(), 0u);
    EXPECT_EQ(Stored(), Record());
}

TEST_F(LoginRepositoryTest, LoginSendsTheStoredCredentialsAndPassesAFailureOn) {
    // Nothing is stored yet, so there are no credentials to send and the task faults. The refusal
    // at the end of the test is different: it arrives as a Failure result with the server's code.
    EXPECT_TRUE(AwaitFault(repository.Login()));
    Store(Record());
    server.ReplyOnce("/login", R"({"authorized":"ok"})");
    EXPECT_EQ(Await(repository.Login()).AsSuccess()->Result()->AuthKey().Value(), AuthKey);
    EXPECT_EQ(server.Last("/login").body, R"({"userId":"user-hash-1","authKey":"auth-key-1"})");
    server.ReplyStatus("/login", 400, R"({"error_code":21000001})");
    EXPECT_EQ(Await(repository.Login()).AsFailure()->ErrorCode(), Code(21000001));
}

TEST_F(LoginRepositoryTest, TheBonusesComeDailyTotalThenSpecialsInReplyOrder) {
    OpenBonuses();
    // The day set here is 31 October, the same day as the player's birthday expected below.
    SetGameTime(Platform::DateTime(2019, 10, 31, 12, 0, 0));
    // The partner is the first of the three fighters, its line the second of its two free daily ones.
    Ramdom::ScriptedRandom draws({1, 2});
    Ramdom::ScopedRandomSourceOverride random(draws);
    // Fighter id 0 names no partner, which is why a partner has to be drawn.
    const auto bonuses =
        Bonuses(Grant(0, R"({"reward_type":1,"reward_id":1001,"reward_quantity":2})",
                      R"({"reward_type":1,"reward_id":2001,"reward_quantity":1})",
                      R"([{"login_bonus_id":504,"reward_type":1,"reward_id":2001,"reward_quantity":2},)"
                      R"({"login_bonus_id":999,"reward_type":1,"reward_id":1001,"reward_quantity":1},)"
                      R"({"login_bonus_id":503,"reward_type":1,"reward_id":2001,"reward_quantity":1},)"
                      R"({"login_bonus_id":501,"reward_type":1,"reward_id":1001,"reward_quantity":1},)"
                      R"({"login_bonus_id":502,"reward_type":1,"reward_id":2001,"reward_quantity":1},)"
                      R"({"login_bonus_id":503,"reward_type":1,"reward_id":1001,"reward_quantity":3}])"));
    // The upper bound is exclusive: {1, 4} covers three fighters and {1, 3} two lines. The partner
    // comes first, since the number of lines to draw from depends on who it is.
    EXPECT_EQ(draws.Asked(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 4}, {1, 3}}));
    // Six specials go in and two are dropped, which leaves four; with the daily and the total
    // bonus that makes six.
    ASSERT_EQ(bonuses.size(), 6u);  // the unknown 999 and 503 with another item are dropped

    const auto& daily = As<Login::IDailyLoginBonus>(bonuses[0]);
    EXPECT_EQ(daily.FighterId().Value(), 1);
    // Draw 2 gives the line numbered 3, so a draw is a position among the usable lines and not the
    // number of a line.
    EXPECT_EQ(daily.VoiceResourceCode().Value(), "v_1_daily_3");
    EXPECT_EQ(daily.Serif().Value(), "今日も\nいこう");
    EXPECT_EQ(daily.RewardResourceCode().Value(), "item_1001");
    EXPECT_EQ(daily.Bonus().Quantity().Value(), 2);

    const auto& total = As<Login::ITotalLoginBonus>(bonuses[1]);
    EXPECT_EQ(total.TotalLoginDays().Value(), 12);
    EXPECT_EQ(total.RewardResourceCode().Value(), "item_2001");

    // The specials follow the reply, 504, 501, 502, 503, and not their ids. The reply names no
    // kind, so whether one is an event, a birthday or a campaign comes from the master data.
    const auto& event = As<Login::IEventLoginBonus>(bonuses[2]);
    EXPECT_EQ(event.ResourceCode().Value(), "bonus_504");
    // An event without a spoken line gives empty values and not a failure.
    EXPECT_EQ(event.Serif().Value(), "");
    EXPECT_EQ(event.VoiceResourceCode().Value(), "");
    EXPECT_EQ(event.StartAt().Value(), Platform::DateTime(2019, 10, 15));

    const auto& player = As<Login::IBirthdayLoginBonus>(bonuses[3]);
    EXPECT_TRUE(player.IsPlayer());
    EXPECT_EQ(player.Birthday(), Domain::Player::Birthday::RegisteredBirthday(
                                     Domain::Player::MonthOfBirthday(10), Domain::Player::DayOfBirthday(31)));
    // On the player's birthday the drawn partner, fighter 1, does the talking.
    EXPECT_EQ(player.FighterId().Value(), 1);
    EXPECT_EQ(player.FighterName().Value(), "天城 ハヤト");
    EXPECT_EQ(player.VoiceResourceCode().Value(), "v_1_birthday");

    const auto& fighter = As<Login::IBirthdayLoginBonus>(bonuses[4]);
    EXPECT_FALSE(fighter.IsPlayer());
    EXPECT_EQ(fighter.Birthday(), Domain::Player::Birthday::RegisteredBirthday(
                                      Domain::Player::MonthOfBirthday(11), Domain::Player::DayOfBirthday(5)));
    // On a fighter's birthday the celebrated fighter speaks, here 2 and not the partner 1, and the
    // name comes in Latin letters.
    EXPECT_EQ(fighter.FighterName().Value(), "REI KIRISHIMA");
    EXPECT_EQ(fighter.VoiceResourceCode().Value(), "v_2_birthday");

    // This is the last entry of the reply: its item 1001 matches the master reward of 503, which
    // the earlier 503 with item 2001 did not.
    const auto& campaign = As<Login::ICampaignLoginBonus>(bonuses[5]);
    EXPECT_EQ(campaign.Serif().Value(), "");
    EXPECT_EQ(campaign.ResourceCode().Value(), "bonus_503");
}

TEST_F(LoginRepositoryTest, ANamedPartnerIsTakenAsItIsAndAnEmptyGrantGivesNoBonus) {
    OpenBonuses();
    Ramdom::ScriptedRandom draws({1});
    Ramdom::ScopedRandomSourceOverride random(draws);
    // The show flags in the grant stay 1, so it is the null reward that leaves the total bonus
    // out. Fighter 2 is named, so no draw is spent on the partner.
    const auto bonuses =
        Bonuses(Grant(2, R"({"reward_type":1,"reward_id":1001,"reward_quantity":1})", "null", "[]"));
    ASSERT_EQ(bonuses.size(), 1u);
    EXPECT_EQ(As<Login::IDailyLoginBonus>(bonuses[0]).VoiceResourceCode().Value(), "v_2_daily_1");
    EXPECT_EQ(draws.Asked().size(), 1u);  // only the line is drawn
    EXPECT_TRUE(Bonuses(Grant(2, "null", "null", "[]")).empty());
    // The grant request carries an empty JSON object and no parameters.
    EXPECT_EQ(server.Last(GRANT).body, "{}");
}

TEST_F(LoginRepositoryTest, BrokenMasterDataFaultsTheBonuses) {
    OpenBonuses();
    // Each grant breaks one thing. The unknown partner faults although both rewards are null, so
    // the partner is looked up even when there is nothing to hand out.
    const struct {
        const char* what;
        std::string grant;
    } cases[] = {
        {"an unknown partner", Grant(9, "null", "null", "[]")},
        {"a partner without a daily line",
         Grant(3, R"({"reward_type":1,"reward_id":1001,"reward_quantity":1})", "null", "[]")},
        {"a daily reward that is no item",
         Grant(1, R"({"reward_type":1,"reward_id":7777,"reward_quantity":1})", "null", "[]")},
        {"an unknown reward type",
         Grant(1, "null", R"({"reward_type":0,"reward_id":1001,"reward_quantity":1})", "[]")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.ReplyOnce(GRANT, c.grant);
        EXPECT_TRUE(AwaitFault(repository.FetchLoginBonus()));
    }
    // The queued grants are used up by the loop, so this status answers the next request and
    // becomes a Failure with its code, not a fault.
    server.ReplyStatus(GRANT, 400, R"({"error_code":21000001})");
    EXPECT_EQ(Await(repository.FetchLoginBonus()).AsFailure()->ErrorCode(), Code(21000001));
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
