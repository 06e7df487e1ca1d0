/*
 * Checks the read side of the event repository: event lists by clock, the active event with its
 * point rewards, the ranking and the ranking reward borders. The lists are answered from the
 * master data without a request, while the other reads join server replies with master rows by id.
 * Reads that combine several replies decode them in a fixed order, and that order decides which
 * failure the caller sees. Tests call OpenEventMaster first, because it sets both the rows and the
 * game clock, and then script the paths they need.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/event/IEvent.h"
#include "domain/event/IRanking.h"
#include "tests/infrastructure/repository/EventRepositoryTest.h"

namespace VRDA::Infrastructure::Repository::Testing {
namespace {

using Domain::Event::EventId;

// Takes any record whose Events() yields pointers to events, so one helper serves the open and the
// valid list. Order and duplicates are kept, which makes the comparisons check them as well.
template <class Record>
std::vector<int> EventIdsOf(const Record& record) {
    std::vector<int> ids;
    for (const auto& event : record.Events()) {
        ids.push_back(event->Id().Value());
    }
    return ids;
}

// Paths for event 1. TOP and AROUND differ only in the query, and replies are scripted for them
// separately, so the query has to be part of what is matched.
constexpr const char* INDEX = "/event/outbreakBattle/1";
constexpr const char* TOP = "/event/1/ranking";
constexpr const char* AROUND = "/event/1/ranking?user_id=user-hash-1";
constexpr const char* BORDER = "/event/1/ranking/reward/border";

// A ranking with one row. Rank and card are parameters so that the top list and the player's
// neighbourhood can be told apart in one test.
std::string RankingReply(int rank, int cardId) {
    return R"({"ranking":[{"rank":)" + std::to_string(rank) +
           R"(,"player_name":"ミナト","player_rank":12,"card_id":)" + std::to_string(cardId) +
           R"(,"card_graphic":0,"total_event_point":900}]})";
}

class EventListTest : public EventRepositoryTest {};

// The game clock is 15:30, the device clock 15:20: event 1 ends and event 2 starts at 15:30, event
// 3 ended at 15:29:59.
TEST_F(EventListTest, OpenEventsFollowTheGameClockAndValidOnesTheDeviceClock) {
    OpenEventMaster();
    const auto open = Await(repository.FetchOpenEvents());
    ASSERT_TRUE(open.IsSuccess());
    // At exactly 15:30:00 the ending event 1 and the starting event 2 both count, so the start and
    // the end are inclusive.
    EXPECT_EQ(EventIdsOf(open.AsSuccess()->Result()), (std::vector<int>{1, 2}));

    const auto valid = Await(repository.FetchValidEvents());
    ASSERT_TRUE(valid.IsSuccess());
    // At 15:20 event 2 has not begun and event 3 still has almost ten minutes to run, so the
    // second list differs although the rows are the same.
    EXPECT_EQ(EventIdsOf(valid.AsSuccess()->Result()), (std::vector<int>{1, 3}));
    const auto& first = *valid.AsSuccess()->Result().Events()[0];
    EXPECT_EQ(first.EventType(), Domain::Event::EventType::ChallengerEvent);
    EXPECT_EQ(first.ResourceCode().Value(), "event_0001");
    EXPECT_EQ(server.Count(), 0u);
}

TEST_F(EventListTest, TheActiveEventReadsAbsentRankAndFightAsNoneAndRewardsReachedAtTheirPoints) {
    OpenEventMaster();
    struct Case {
        std::string reply;
        int rank;
        bool hasFight;
        std::vector<bool> acquired;
    };
    // Event 1's rewards need at most 100 and exactly 300 points. A total of 100 acquires the first
    // alone, and a total of 300 acquires both, so reaching the number is enough. The first reply
    // has no rank and no battle, which read as rank 0 and no end time.
    const std::vector<Case> cases{
        {R"({"total_event_point":100,"next_target_point":300})", 0, false, {true, false}},
        {R"({"current_battle":{"expire_at":"2019-10-31 18:00:00"},"total_event_point":300,)"
         R"("next_target_point":0,"current_rank":42,"snapshot_version":"v1"})",
         42,
         true,
         {true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        server.Reply(INDEX, c.reply);
        const auto result = Await(repository.FindActiveEventById(EventId(1)));
        ASSERT_TRUE(result.IsSuccess());
        const auto& event = *result.AsSuccess()->Result();
        EXPECT_EQ(event.CurrentRank().Value(), c.rank);
        EXPECT_EQ(event.OutbreakEndAt().has_value(), c.hasFight);
        std::vector<bool> acquired;
        // Collected into one list, so that the comparison also fails when a reward of another
        // event slips in.
        for (const auto& reward : event.PointRewards()) {
            acquired.push_back(reward.IsAcquired());
        }
        EXPECT_EQ(acquired, c.acquired);  // only event 1's rewards, 501 then 502
        EXPECT_EQ(event.PointRewards()[1].RewardName().Value(), "［疾風の構え］天城 ハヤト");
    }
}

TEST_F(EventListTest, TheRankingAsksForTheTopAndForThePlayersOwnNeighbourhood) {
    OpenEventMaster();
    // One call needs three replies: the active event, the top and the surroundings of the player.
    // Ranks 1 and 57 show which list came from which path.
    server.Reply(INDEX, R"({"total_event_point":900,"next_target_point":0})");
    server.Reply(TOP, RankingReply(1, 101));
    server.Reply(AROUND, RankingReply(57, 201));
    const auto result = Await(repository.FindActiveEventAndRankingById(EventId(1)));
    ASSERT_TRUE(result.IsSuccess());
    const auto& ranking = *result.AsSuccess()->Result().Ranking();
    ASSERT_EQ(ranking.Top100().size(), 1u);
    EXPECT_EQ(ranking.Top100()[0].Rank().Value(), 1);
    EXPECT_EQ(ranking.Top100()[0].LeaderCardIconResourceCode().Value(), "card_0101");
    ASSERT_EQ(ranking.AroundPlayer100().size(), 1u);
    EXPECT_EQ(ranking.AroundPlayer100()[0].Rank().Value(), 57);
    EXPECT_EQ(ranking.AroundPlayer100()[0].Name().Value(), "ミナト");
    EXPECT_EQ(ranking.AroundPlayer100()[0].PlayerRank().Value(), 12);
    EXPECT_EQ(ranking.AroundPlayer100()[0].Acquired().Value(), 900);
    EXPECT_EQ(result.AsSuccess()->Result().ActiveEvent()->Id().Value(), 1);
}

TEST_F(EventListTest, OfSeveralFailedRepliesTheFirstInDecodingOrderIsAnswered) {
    OpenEventMaster();
    // Each reply fails with its own code, or succeeds when its code is 0.
    struct Case {
        int index;
        int top;
        int around;
        int expected;
    };
    // Failures drop away from the front: with all three the index's code is answered, then the
    // top's, then the neighbourhood's. The expected code does not depend on how many later replies
    // fail.
    for (const Case& c : {Case{21000001, 21000002, 21000003, 21000001}, Case{0, 21000002, 21000003, 21000002},
                          Case{0, 0, 21000003, 21000003}}) {
        SCOPED_TRACE(c.expected);
        // Code 0 scripts a success for a single use. It has to win over the failure that an
        // earlier case left standing on the same path; otherwise the second case would still see
        // the first one's code.
        const auto script = [&](const char* path, int code, const std::string& ok) {
            if (code == 0) {
                server.ReplyOnce(path, ok);
            } else {
                server.ReplyStatus(path, 400, R"({"error_code":)" + std::to_string(code) + "}");
            }
        };
        script(INDEX, c.index, R"({"total_event_point":0,"next_target_point":0})");
        script(TOP, c.top, RankingReply(1, 101));
        script(AROUND, c.around, RankingReply(2, 101));
        const auto result = Await(repository.FindActiveEventAndRankingById(EventId(1)));
        ASSERT_TRUE(result.IsFailure());
        EXPECT_EQ(result.AsFailure()->ErrorCode().Value(), c.expected);
    }
    // The rewards read has two replies, so "top" carries the code of the border reply and "around"
    // is unused.
    for (const Case& c : {Case{21000001, 21000004, 0, 21000001}, Case{0, 21000004, 0, 21000004}}) {
        SCOPED_TRACE(c.expected);
        server.ReplyStatus(INDEX, 400, R"({"error_code":)" + std::to_string(c.index) + "}");
        // The line above scripts a refusal even for code 0; the single success is placed in front
        // of it.
        if (c.index == 0) {
            server.ReplyOnce(INDEX, R"({"total_event_point":0,"next_target_point":0})");
        }
        server.ReplyStatus(BORDER, 400, R"({"error_code":)" + std::to_string(c.top) + "}");
        const auto result = Await(repository.FindActiveEventAndRankingRewardsById(EventId(1)));
        ASSERT_TRUE(result.IsFailure());
        EXPECT_EQ(result.AsFailure()->ErrorCode().Value(), c.expected);
    }
}

TEST_F(EventListTest, RankingRewardBordersReadAbsentNumbersAsZeroAndTheRangeInTenthsOfAPercent) {
    OpenEventMaster();
    server.Reply(INDEX, R"({"total_event_point":0,"next_target_point":100})");
    // The second entry has nothing but its range id. Its border and both ranks read as 0 and do
    // not fail the call.
    server.Reply(
        BORDER, R"({"ranking_rewards":[)"
                R"({"event_ranking_reward_range_id":801,"border_point":5000,"upper_rank":1,"lower_rank":10},)"
                R"({"event_ranking_reward_range_id":802}]})");
    const auto result = Await(repository.FindActiveEventAndRankingRewardsById(EventId(1)));
    ASSERT_TRUE(result.IsSuccess());
    const auto& rewards = result.AsSuccess()->Result().RankingRewards();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].Border().Value(), 5000);
    EXPECT_EQ(rewards[0].Top().Value(), 1);
    EXPECT_EQ(rewards[0].Bottom().Value(), 10);
    // The reply has no percentage; it belongs to the range's master row. Counted in tenths of a
    // percent, 0.5 is a stored 5 and the 1.5 further down a stored 15.
    EXPECT_FLOAT_EQ(rewards[0].TopPercent().Value(), 0.5F);
    EXPECT_EQ(rewards[0].Grade(), Domain::Event::Grade::Gold);
    ASSERT_EQ(rewards[0].Rewards().size(), 2u);
    EXPECT_EQ(rewards[0].Rewards()[0].RewardName().Value(), "TP回復ドリンク");
    EXPECT_EQ(rewards[0].Rewards()[0].Quantity().Value(), 10);
    EXPECT_EQ(rewards[0].Rewards()[1].ResourceCode().Value(), "card_0101");

    EXPECT_EQ(rewards[1].Border().Value(), 0);
    EXPECT_EQ(rewards[1].Top().Value(), 0);
    EXPECT_EQ(rewards[1].Bottom().Value(), 0);
    EXPECT_FLOAT_EQ(rewards[1].TopPercent().Value(), 1.5F);
    EXPECT_EQ(rewards[1].Grade(), Domain::Event::Grade::Silver);
    ASSERT_EQ(rewards[1].Rewards().size(), 1u);
    EXPECT_EQ(rewards[1].Rewards()[0].RewardName().Value(), "");  // a voice has no name here

    // Range 899 is not one of those used above. The call faults on it and does not just leave the
    // border out, unlike the unknown point reward ids of a finish, which are skipped.
    server.Reply(BORDER, R"({"ranking_rewards":[{"event_ranking_reward_range_id":899}]})");
    AwaitFault(repository.FindActiveEventAndRankingRewardsById(EventId(1)));
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository::Testing
