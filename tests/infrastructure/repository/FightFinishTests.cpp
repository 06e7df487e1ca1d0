/*
 * Checks how the repository finishes a fight: what it sends, how it turns the reply into a result,
 * and what happens without a fight or with a bad reply. The tests build their replies from small
 * JSON helpers, start fight 1001 through the repository, set the finish reply and then read the
 * result. A start has to come first, because the hash key and the fighter ids in the finish
 * request come from the registered fight.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/story/State.h"
#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/repository/cache/FightCache.h"
#include "platform/core/Log.h"
#include "tests/infrastructure/repository/FightRepositoryTest.h"

namespace VRDA::Infrastructure::Repository::Testing {
namespace {

using Domain::Fight::FightId;
using Domain::System::Handling::ErrorCode;
using Domain::Team::TeamNumber;

// Part of each reply that FinishReply builds; the tests here don't look at its values.
constexpr const char* ACTION_POINT =
    R"("action_point":{"ap":{"recovery_time":0,"overflow":0,"max_point":10},"bp":{"recovery_time":0,"overflow":0,"max_point":5}})";

// The lists argument is a run of JSON members without a comma at either end, such as
// "stories":[...]. The comma before it is added just when it isn't empty, so an empty argument
// leaves the list members out altogether and the JSON stays valid. The player's experience adds
// up: 100 + 20 + 5 = 125.
std::string FinishReply(const std::string& lists, int itemOverflow = 0, int cardOverflow = 0) {
    return std::string("{") + ACTION_POINT +
           R"(,"user":{"exp_before":100,"exp_total":125,"exp_change":20,"exp_bonus":5})" +
           (lists.empty() ? "" : ",") + lists + R"(,"is_item_overflow":)" + std::to_string(itemOverflow) +
           R"(,"is_card_overflow":)" + std::to_string(cardOverflow) + "}";
}

// As the reward test shows, type 1 ends up among the items and type 2 among the cards, with the id
// looked up in the matching master table.
std::string Reward(int type, int id, int quantity, int bonus = 0) {
    return R"({"reward_type":)" + std::to_string(type) + R"(,"reward_id":)" + std::to_string(id) +
           R"(,"reward_quantity":)" + std::to_string(quantity) + R"(,"reward_bonus":)" +
           std::to_string(bonus) + "}";
}

// Adds the two steps the tests repeat: a successful start and a finish that must succeed.
class FightFinishTest : public FightRepositoryTest {
protected:
    // Starts fight 1001 with fighters 1, 2, 3 as leader, second and third.
    void StartFight() {
        OpenFightMaster();
        server.Reply("/battle/start", StartReply());
        // If this assertion fails, just StartFight ends and the test goes on.
        ASSERT_TRUE(Await(repository.GetFightStartData(FightId(1001), TeamNumber(1))).IsSuccess());
    }

    // The function returns a value, so it can't use the fatal gtest assertions, which need a void
    // function. It records the error code as a failure and then throws, which ends the test
    // instead of handing back a made-up result.
    Domain::Fight::FinishResult Finish(bool isClear = true, std::vector<Position> yells = {}) {
        const auto result = Await(repository.Finish(isClear, std::move(yells)));
        if (!result.IsSuccess()) {
            ADD_FAILURE() << "the finish failed with " << result.AsFailure()->ErrorCode().Value();
            throw std::runtime_error("no finish");
        }
        return result.AsSuccess()->Result();
    }
};

TEST_F(FightFinishTest, SendsTheHashKeyTheOutcomeAndThePlayerFightersCheeredFor) {
    StartFight();
    server.Reply("/battle/finish", FinishReply(""));
    struct Case {
        bool isClear;
        std::vector<Position> yells;
        const char* body;
    };
    // The started team is 1, 2, 3, so PlayerSecond becomes fighter 2. Enemy slots are accepted but
    // contribute no id, and without any cheers the list is still sent as [].
    const Case cases[] = {
        {true, {Position::PlayerSecond}, R"({"battle_hash_key":"hash-1001","is_clear":1,"yell":[2]})"},
        {false, {}, R"({"battle_hash_key":"hash-1001","is_clear":0,"yell":[]})"},
        {true,
         {Position::EnemyLeader, Position::EnemyThird},
         R"({"battle_hash_key":"hash-1001","is_clear":1,"yell":[]})"},
        // Team order, and a slot given twice gives its fighter twice.
        {true,
         {Position::PlayerThird, Position::PlayerLeader, Position::PlayerThird},
         R"({"battle_hash_key":"hash-1001","is_clear":1,"yell":[1,3,3]})"},
    };
    // One started fight serves all four finishes, which works because a finish doesn't remove it
    // from the cache.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Finish(c.isClear, c.yells);
        EXPECT_EQ(server.Last("/battle/finish").body, c.body);
    }
    EXPECT_TRUE(Await(Cache::FightCache::Instance().Load()).IsSuccess())
        << "the finish leaves the fight in place";
}

TEST_F(FightFinishTest, RewardsFollowTheMasterTablesAndUnknownOrOtherKindsAreLeftOut) {
    StartFight();
    // The cards arrive as 301, 101, 301 and the items as 5002, 5001, so the reply order differs
    // from the expected one. Ids 999 and 9999 have no master row. The type 7 reward carries 101, a
    // valid card id, which shows that the type is checked and not just the id.
    server.Reply("/battle/finish",
                 FinishReply(R"("rewards":[)" + Reward(2, 301, 1) + "," + Reward(1, 5002, 2, 1) + "," +
                             Reward(2, 101, 1, 1) + "," + Reward(2, 301, 2) + "," + Reward(2, 999, 1) + "," +
                             Reward(1, 5001, 3) + "," + Reward(7, 101, 1) + "," + Reward(1, 9999, 1) + "]"));

    const auto result = Finish();

    std::vector<std::pair<int, int>> cards;
    for (const auto& reward : result.Cards()) {
        cards.emplace_back(reward.Card()->Id().Value(), reward.Quantity().Value());
    }
    // Master order (101, 201, 301, 302); both rewards of 301 next to each other; 999 and type 7 missing.
    EXPECT_EQ(cards, (std::vector<std::pair<int, int>>{{101, 1}, {301, 1}, {301, 2}}));
    // Card 101 came after the first 301 in the reply but stands first in the result, and its bonus
    // of 1 has moved with it.
    EXPECT_EQ(result.Cards()[0].BounsQuantity().Value(), 1);
    std::vector<std::pair<int, int>> items;
    for (const auto& reward : result.Items()) {
        items.emplace_back(reward.Item()->Id().Value(), reward.Quantity().Value());
    }
    // Items are sorted in the same way: 5001 was sent after 5002 and comes out before it, and the
    // bonus checked below belongs to 5002.
    EXPECT_EQ(items, (std::vector<std::pair<int, int>>{{5001, 3}, {5002, 2}}));
    EXPECT_EQ(result.Items()[1].BounsQuantity().Value(), 1);
}

TEST_F(FightFinishTest, EpisodesExperienceAndFightersComeInReplyOrder) {
    StartFight();
    // The capture has to exist before the finish runs, or the message about story 777 would be
    // missed.
    const Platform::Log::ScopedCapture log;
    // The numbers are consistent per fighter: for fighter 2, 10 + 25 + 5 = 40. Nearly all its
    // fields differ from each other, so a mix-up between two of them would show. Fighter 2 is sent
    // before fighter 1 to tell reply order from id order.
    server.Reply(
        "/battle/finish",
        FinishReply(
            R"("stories":[{"story_id":10102},{"story_id":777},{"story_id":10101}],)"
            R"("fighters":[{"fighter_id":2,"exp_before":10,"exp_total":40,"exp_change":25,"exp_bonus":5,)"
            R"("favorite_total":9,"favorite_change":3,"favorite_bonus":1},)"
            R"({"fighter_id":1,"exp_before":0,"exp_total":30,"exp_change":30,"exp_bonus":0,)"
            R"("favorite_total":4,"favorite_change":4,"favorite_bonus":0}])"));

    const auto result = Finish();

    // The server has taken the finish: a story the master data lacks is logged and left out.
    ASSERT_EQ(result.Episodes().size(), 2u);
    EXPECT_EQ(result.Episodes()[0]->Id().Value(), 10102);
    EXPECT_EQ(result.Episodes()[1]->Id().Value(), 10101);
    EXPECT_EQ(result.Episodes()[0]->State(), Domain::Story::State::New);
    EXPECT_TRUE(log.Contains("777"));
    EXPECT_EQ(result.PlayerExpBefore().Value(), 100);
    EXPECT_EQ(result.PlayerExpTotal().Value(), 125);
    EXPECT_EQ(result.PlayerExp().Value(), 20);
    EXPECT_EQ(result.PlayerExpBonus().Value(), 5);
    ASSERT_EQ(result.FighterInfos().size(), 2u);
    const auto& first = result.FighterInfos()[0];
    EXPECT_EQ(first.FighterId().Value(), 2);
    EXPECT_EQ(first.FighterExpBefore().Value(), 10);
    EXPECT_EQ(first.FighterExpTotal().Value(), 40);
    EXPECT_EQ(first.FighterExp().Value(), 25);
    EXPECT_EQ(first.FighterBonusExp().Value(), 5);
    EXPECT_EQ(first.Favoritechange().Value(), 3);
    EXPECT_EQ(first.FavoriteBonus().Value(), 1);
    EXPECT_EQ(result.FighterInfos()[1].FighterId().Value(), 1);
}

TEST_F(FightFinishTest, EitherOverflowSendsTheRewardsToTheBoxAndAbsentListsReadAsEmpty) {
    StartFight();
    struct Case {
        int item;
        int card;
        bool toBox;
    };
    // Each flag is raised alone once, so the expected value is the "or" of both. The empty lists
    // argument leaves the four lists out of the JSON.
    for (const Case c : {Case{0, 1, true}, Case{1, 0, true}, Case{0, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.item) + "/" + std::to_string(c.card));
        server.Reply("/battle/finish", FinishReply("", c.item, c.card));
        const auto result = Finish();
        EXPECT_EQ(result.IsSendToBox(), c.toBox);
        EXPECT_TRUE(result.Episodes().empty());
        EXPECT_TRUE(result.Items().empty());
        EXPECT_TRUE(result.Cards().empty());
        EXPECT_TRUE(result.FighterInfos().empty());
    }
}

TEST_F(FightFinishTest, WithoutAStartedFightNothingIsSentAndAFailedReplyIsPassedOn) {
    OpenFightMaster();
    // The master data is open but no fight has been started, so the finish fails before any
    // request goes out, as the count of 0 confirms.
    const auto none = Await(repository.Finish(true, {}));
    ASSERT_TRUE(none.IsFailure());
    EXPECT_EQ(none.AsFailure()->ErrorCode(), ErrorCode::E99999999);
    EXPECT_EQ(server.Count(), 0u);

    server.Reply("/battle/start", StartReply());
    ASSERT_TRUE(Await(repository.GetFightStartData(FightId(1001), TeamNumber(1))).IsSuccess());
    // The error_code in the body, not the HTTP status, becomes the code of the failure.
    server.ReplyStatus("/battle/finish", 400, R"({"error_code":21003002})");
    const auto refused = Await(repository.Finish(true, {}));
    ASSERT_TRUE(refused.IsFailure());
    EXPECT_EQ(refused.AsFailure()->ErrorCode().Value(), 21003002);
    // Broken JSON makes the task fault instead of answering a failure. Getting that far also shows
    // that the refused finish before it left the fight registered; otherwise the answer would be
    // E99999999 again.
    server.Reply("/battle/finish", "{");
    AwaitFault(repository.Finish(true, {}));
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository::Testing
