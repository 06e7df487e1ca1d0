/*
 * Checks the notification counts, the card capacity and the experience status that the user
 * repository gives. The counts join two sources: the story badges in the page reply and the
 * campaign targets in the master database, filtered by the device clock. The experience status is
 * found by looking for the rank whose range holds the total.
 */
#include "infrastructure/repository/UserRepository.h"

#include <gtest/gtest.h>

#include "domain/system/handling/ErrorCode.h"
#include "tests/support/repository/RepositoryTest.h"
#include "tests/support/repository/sets/PlayerSets.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using namespace Tests::Support::Repository;
using Domain::System::Handling::Code;

constexpr const char* MYPAGE = "/myPage";

// The device clock reads 2019-10-31 15:20:00 in Tokyo. Campaign 1 ends at that instant, campaign 2
// starts one second later.
constexpr const char* CAMPAIGNS = R"sql(
INSERT INTO m_campaign (campaign_id, campaign_type, start_at, end_at, effect_value) VALUES
  (1, 1, '2019-10-01 00:00:00', '2019-10-31 15:20:00', 150),
  (2, 1, '2019-10-31 15:20:01', '2019-11-30 23:59:59', 150);
INSERT INTO m_campaign_target (campaign_target_id, campaign_id, stage_type, stage_id) VALUES
  (1, 1, 1, 1001), (2, 1, 1, 1002), (3, 1, 3, 2001), (4, 1, 2, 3001), (5, 2, 1, 1003), (6, 2, 3, 2002);
)sql";

class UserRepositoryTest : public RepositoryTest {
protected:
    Domain::User::IRepository& repository = UserRepository::Instance();
};

TEST_F(UserRepositoryTest, CountsComeFromTheStoryBadgesAndTheCampaignTargetsRunningByTheDeviceClock) {
    OpenMaster(MasterFixture().Sql(CAMPAIGNS));
    // The counts for menus 1, 2 and 4 reach the main, side and event stories. The card story has
    // no badge here and gets 0, and the 40, 50 and 60 of the other menus appear in no count.
    server.Reply(MYPAGE, R"({"characters":[],"notice_dialogs":[],"is_beginner":0,"badges":[)"
                         R"({"menu":1,"count":3},{"menu":2,"count":1},{"menu":4,"count":9},)"
                         R"({"menu":5,"count":40},{"menu":6,"count":50},{"menu":77,"count":60}]})");
    const auto counts = Await(repository.FetchNotificationInfo()).AsSuccess()->Result();
    EXPECT_EQ(counts.MainStoryNotificationCount().Value(), 3);
    EXPECT_EQ(counts.SideStoryNotificationCount().Value(), 1);
    EXPECT_EQ(counts.CardStoryNotificationCount().Value(), 0);
    EXPECT_EQ(counts.EventStoryNotificationCount().Value(), 9);
    // The end of a campaign is inclusive, so campaign 1 still runs and its targets 1 and 2 give
    // the 2. Campaign 2 is a second away, and its targets are not counted.
    EXPECT_EQ(counts.FightCampaignNotificationCount().Value(), 2);
    EXPECT_EQ(counts.TrainingCampaignNotificationCount().Value(), 1);
}

TEST_F(UserRepositoryTest, AFailedPageIsPassedOnAndTwoBadgesOfOneMenuFault) {
    OpenMaster(MasterFixture().Sql(CAMPAIGNS));
    server.ReplyStatus(MYPAGE, 400, R"({"error_code":21000001})");
    // The server's own code comes through, and no counts are given from the campaigns alone.
    EXPECT_EQ(Await(repository.FetchNotificationInfo()).AsFailure()->ErrorCode(), Code(21000001));
    // With 3 and 4 both given for menu 1 neither is picked; the task faults.
    server.Reply(MYPAGE, R"({"badges":[{"menu":1,"count":3},{"menu":1,"count":4}]})");
    EXPECT_TRUE(AwaitFault(repository.FetchNotificationInfo()));
}

TEST_F(UserRepositoryTest, TheCardCapacityIsTheServersNumber) {
    server.Reply("/user/cardCapacity", R"({"card_capacity":130})");
    EXPECT_EQ(Await(repository.GetCardCapacity()).AsSuccess()->Result().Value(), 130);
}

TEST_F(UserRepositoryTest, TheExperienceStatusIsTheRankHoldingTheTotalAndAFailureAboveEveryRank) {
    // Rank 10 is given an upper end of 2199, so that 2200 lies outside every rank.
    OpenMaster(MasterFixture()
                   .With(Sets::UserRanks())
                   .Sql("UPDATE m_user_rank SET max_exp = 2199 WHERE rank = 10;"));
    // The second value is the distance to the end of the rank: a total of 40 lies in 40 to 119,
    // and 119 - 40 = 79. A total of 39 is still in the first rank, with 0 left.
    const struct {
        std::int64_t exp, next, min, max;
    } cases[] = {{0, 39, 0, 39}, {39, 0, 0, 39}, {40, 79, 40, 119}, {2199, 0, 1800, 2199}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        auto answer = repository.GetExpStatus(c.exp);
        const auto status = Await(answer).AsSuccess()->Result();
        EXPECT_EQ(status->NextExp().Value(), c.next);
        EXPECT_EQ(status->MinExp().Value(), c.min);
        EXPECT_EQ(status->MaxExp().Value(), c.max);
    }
    const auto above = Await(repository.GetExpStatus(2200));
    ASSERT_TRUE(above.IsFailure());
    EXPECT_EQ(above.AsFailure()->ErrorCode(), Code(99999999));
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository
