/*
 * Checks how the event repository starts, reads, finishes, plays, retires and cancels an intruder
 * fight. A test scripts JSON replies by path on the fake server, awaits a repository call and then
 * looks at three things: the domain objects that come back, the body that was sent, and the fight
 * left in EventCache. That held fight is the shared state. A successful start fills it, a finish
 * and the device-side attack results work from it, and retire or cancel empties it. The usual
 * order is therefore OpenEventMaster, Start, then the call under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "domain/event/IOutbreakFight.h"
#include "domain/fight/Position.h"
#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/repository/cache/EventCache.h"
#include "tests/infrastructure/repository/EventRepositoryTest.h"

namespace VRDA::Infrastructure::Repository::Testing {
namespace {

using Domain::Event::EventId;
using Domain::System::Handling::ErrorCode;
using Domain::Team::TeamNumber;
using Position = Domain::Fight::Position::IType;
using OutbreakFightPtr = std::shared_ptr<const Domain::Event::IOutbreakFight>;

// Adds a start that has to succeed and a direct look at the held fight. Repository and cache are
// both reached through Instance(), so a test that expects no held fight depends on the cache being
// empty when it begins.
class EventFightTest : public EventRepositoryTest {
protected:
    // Starts event 1 with team 2 on the scripted reply and returns the result by value. ASSERT_
    // macros cannot be used in a function that returns a value, so a failure is recorded with its
    // code and then thrown. Without the throw, the code below would read a success that is not
    // there.
    Domain::Event::StartOutBreakFightResult Start(const std::string& reply = IntruderStartReply()) {
        server.Reply("/outbreakBattle/start", reply);
        const auto result = Await(repository.StartOutbreakFight(EventId(1), TeamNumber(2)));
        if (!result.IsSuccess()) {
            ADD_FAILURE() << "the start failed with " << result.AsFailure()->ErrorCode().Value();
            throw std::runtime_error("no start");
        }
        return result.AsSuccess()->Result();
    }

    // Asks the cache itself and not the repository, so it shows what a call left behind. It gives
    // a null pointer when no fight is held. The load is taken to succeed, because AsSuccess is
    // used without a check.
    OutbreakFightPtr Held() {
        return Await(Cache::EventCache::Instance().LoadOutbreakFight()).AsSuccess()->Result();
    }
};

// Runs on the default reply of the shared header: intruder row with attribute 2 and rank 1, three
// allies, three enemies. The expected values are partly that reply's and partly the master rows'
// it is joined with.
TEST_F(EventFightTest, StartSetsUpBothTeamsWithTheIntruderFightsOwnRules) {
    OpenEventMaster();
    const auto started = Start();
    // Compared as text, so the order of the keys and the absence of spaces count too.
    EXPECT_EQ(server.Last("/outbreakBattle/start").body, R"({"event_id":1,"team_num":2})");

    const auto& fight = *started.OutbreakFight();
    EXPECT_EQ(fight.Id().Value(), 7001);
    EXPECT_EQ(fight.FightHashKey().Value(), "ob-1");
    EXPECT_EQ(fight.Type(), Domain::Fight::Type::OutbreakBattle);
    EXPECT_EQ(fight.Stage()->Attribute(), Domain::Card::Attribute::CreateBy(2));
    EXPECT_EQ(fight.Stage()->ResourceCode().Value(), "outbreak_7001");
    // The row's rank 1 gives level 1 and recommended rank 10. The current-fight test below has a
    // row of rank 2 and expects 20.
    EXPECT_EQ(fight.RecommendRank().Value(), 10);
    EXPECT_EQ(fight.FightLevel().Value(), 1);
    EXPECT_EQ(fight.EndAt().Value(), Platform::DateTime(2019, 10, 31, 18, 0, 0));
    ASSERT_EQ(fight.DropItems().size(), 1u);  // the picked-up item only, not the card
    EXPECT_EQ(fight.DropItems()[0]->Id().Value(), 5001);
    EXPECT_EQ(started.Cards().Count(), 3u);

    // No support buff: the second ally has only card 201's HP +30 for every ally; the start power
    // follows the intruder row's attribute (2), which only the leader's ally has.
    const auto& players = *fight.PlayerTeam();
    EXPECT_EQ(players.TeamNumber().Value(), 2);
    EXPECT_EQ(players.Second()->Buff().AttackRate().Value(), 0);
    EXPECT_EQ(players.Second()->Buff().HPRate().Value(), 30);
    EXPECT_EQ(players.Leader()->Power().Value(), 40);
    EXPECT_EQ(players.Second()->Power().Value(), 0);
    EXPECT_EQ(players.Third()->Power().Value(), 0);

    // Enemies in reply order by slot number, with the slot's status of the reply rank: full names,
    // the buffed "max_hp" whatever "current_hp" says, the status's special skill and the slot's
    // attribute; the reply's special skill and attribute are not read.
    const auto& enemies = *fight.EnemyTeam();
    // Names, hit points and skills are read through the enemy interface, hence the cast. The
    // ASSERT after it ends the test before a null pointer could be dereferenced.
    const auto leader = std::dynamic_pointer_cast<const Domain::Fight::IEnemyFighter>(enemies.Leader());
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader->Id().Value(), 2);
    EXPECT_EQ(leader->Name().Value(), "赤城 リュウ");
    EXPECT_EQ(leader->FullName().Value(), "赤城 リュウ");
    // The reply carries current_hp 100 and max_hp 4000. Both values come out as 4000, so a started
    // fight begins at full hit points.
    EXPECT_EQ(leader->HP().Value(), 4000.0F);
    EXPECT_EQ(leader->MaxHp().Value(), 4000.0F);
    EXPECT_EQ(leader->Power().Value(), 0);
    // The reply says skill 3, area 2, value 9990 and attribute 1. Expecting 2, Single, 140 and 3
    // makes a mix-up of the two sources visible.
    EXPECT_EQ(leader->SpecialSkillId().Value(), 2);
    EXPECT_EQ(leader->SpecialSkillScope(), Domain::Card::SpecialSkillScope::Single);
    EXPECT_EQ(leader->SpecialSkillPower().Value(), 140);
    EXPECT_EQ(leader->Attribute(), Domain::Card::Attribute::CreateBy(3));
    // Card 201's agility -40 reaches every enemy: ceil(0.96 * 90).
    EXPECT_EQ(leader->Agility().Value(), 87);
    EXPECT_EQ(enemies.Second()->Id().Value(), 1);
    EXPECT_EQ(enemies.Third()->Id().Value(), 3);

    // Compares pointers: the cache holds the very object the start returned, not an equal one.
    EXPECT_EQ(Held(), started.OutbreakFight());
}

TEST_F(EventFightTest, FourAlliesUseTheFirstThreeAndTwoFailTheStart) {
    OpenEventMaster();
    auto allies = IntruderAllies();
    // The extra ally is fighter 1 again with another card, 302. Three fighters and three cards
    // below show that neither the ally nor its card is taken.
    allies.push_back({1, 302, 1});
    const auto started = Start(IntruderStartReply(allies));
    EXPECT_EQ(started.OutbreakFight()->PlayerTeam()->Fighters().size(), 3u);
    EXPECT_EQ(started.Cards().Count(), 3u);

    // Leaves fighters 1 and 2, one short of a full team. This reply has the key "ob-2", so it
    // could be told apart if it reached the cache.
    allies.resize(2);
    server.Reply("/outbreakBattle/start", IntruderStartReply(allies, IntruderEnemies(), "ob-2"));
    // Too few allies ends in a fault, not in a failure result with an error code as a refusal by
    // the server does. The fight of the first start stays held.
    AwaitFault(repository.StartOutbreakFight(EventId(1), TeamNumber(2)));
    EXPECT_EQ(Held(), started.OutbreakFight());
}

TEST_F(EventFightTest, ASecondStartReplacesTheHeldFightAndAFailedOneKeepsIt) {
    OpenEventMaster();
    Start(IntruderStartReply(IntruderAllies(), IntruderEnemies(), "ob-1"));
    // Different hash keys make the two fights distinguishable; with the same key the next check
    // would pass even if the first fight were still held.
    const auto second = Start(IntruderStartReply(IntruderAllies(), IntruderEnemies(), "ob-2"));
    EXPECT_EQ(Held()->FightHashKey().Value(), "ob-2");

    // A refusal is status 400 with an error_code in the body, and that number becomes the
    // failure's code.
    server.ReplyStatus("/outbreakBattle/start", 400, R"({"error_code":21003002})");
    const auto refused = Await(repository.StartOutbreakFight(EventId(1), TeamNumber(2)));
    ASSERT_TRUE(refused.IsFailure());
    EXPECT_EQ(refused.AsFailure()->ErrorCode().Value(), 21003002);
    EXPECT_EQ(Held(), second.OutbreakFight());
}

TEST_F(EventFightTest, TheCurrentFightShowsHitPointsLeftAndCachesNothing) {
    OpenEventMaster();
    // An enemy's five numbers are id, slot, rank, current and maximum hit points. The row has rank
    // 2 while enemies 1 and 2 have rank 1, so the rank of the fight and that of an enemy are
    // separate. The attacks are left out by the false flag.
    server.Reply("/outbreakBattle/current/1", R"({"bp":3,"outbreakBattle":)" + IntruderRow("ob-9", 2, 2) +
                                                  R"(,"fighterTeamNum":1,"fighters":[],"enemies":[)" +
                                                  IntruderEnemyJson({1, 1, 1, 2500, 5000}, false) + "," +
                                                  IntruderEnemyJson({2, 2, 1, 0, 4000}, false) + "," +
                                                  IntruderEnemyJson({3, 3, 2, 1200, 3500}, false) + "]}");
    const auto result = Await(repository.GetOutbreakFightByEventId(EventId(1)));
    ASSERT_TRUE(result.IsSuccess());
    const auto& fight = *result.AsSuccess()->Result();
    // A reply without allies gives no player team at all: a null pointer, not an empty team. A
    // caller has to check for it.
    EXPECT_EQ(fight.PlayerTeam(), nullptr);
    EXPECT_EQ(fight.RecommendRank().Value(), 20);
    const auto third =
        std::dynamic_pointer_cast<const Domain::Fight::IEnemyFighter>(fight.EnemyTeam()->Third());
    ASSERT_TRUE(third);
    // Here current_hp is used, 1200 of 3500, whereas a start ignores it and begins with the
    // maximum.
    EXPECT_EQ(third->HP().Value(), 1200.0F);
    EXPECT_EQ(third->MaxHp().Value(), 3500.0F);
    EXPECT_EQ(third->AttackRate().Value(), 1000);
    EXPECT_EQ(third->DefenseRate().Value(), 1000);
    // Without an "attack" list in the reply the normal attack is null.
    EXPECT_EQ(third->Normal1(), nullptr);
    // Its status of rank 2 has no special skill: it shows as skill 1, scope 1, power 0.
    EXPECT_EQ(third->SpecialSkillId().Value(), 1);
    EXPECT_EQ(third->SpecialSkillScope(), Domain::Card::SpecialSkillScope::Single);
    EXPECT_EQ(third->SpecialSkillPower().Value(), 0);
    // No start ran in this test, so a null here shows that the read itself stored nothing.
    EXPECT_EQ(Held(), nullptr);
}

// ---- Finish, retire, cancel ----

std::string EventFinishReply(const std::string& lists) {
    // The given lists are ready-made JSON members without a trailing comma. The comma is added
    // only when there are some, so an empty argument drops "fighters", "stories" and "rewards"
    // entirely and the text stays valid JSON. The player's numbers add up: 30 before, plus 15
    // change and 5 bonus, is 50 in total.
    return R"({"action_point":{"ap":{"recovery_time":0,"overflow":0,"max_point":10},)"
           R"("bp":{"recovery_time":0,"overflow":0,"max_point":5}},)"
           R"("user":{"exp_before":30,"exp_total":50,"exp_change":15,"exp_bonus":5},)" +
           lists + (lists.empty() ? "" : ",") +
           R"("is_item_overflow":0,"is_card_overflow":1,)"
           R"("event_point":{"point_change":120,"point_bonus":20,"total_point":340,)"
           R"("event_point_reward_ids":[502,602,999]}})";
}

TEST_F(EventFightTest, FinishSendsTheHeldKeyEachEnemySlotAndItsRoundedHitPoints) {
    OpenEventMaster();
    Start();
    // The reply has no fighters, stories or rewards. The finish has to succeed with those keys
    // absent.
    server.Reply("/outbreakBattle/finish", EventFinishReply(""));
    // The enemies are given as second, leader, third, and the body below keeps that order. Hit
    // points are rounded to the nearest whole number, a half going to the even neighbour: 120.4
    // becomes 120, 0.5 becomes 0 and 1.5 becomes 2.
    const auto result =
        Await(repository.FinishOutbreakFight(true,
                                             {{Position::EnemySecond, Domain::Fighter::HP(120.4F)},
                                              {Position::EnemyLeader, Domain::Fighter::HP(0.5F)},
                                              {Position::EnemyThird, Domain::Fighter::HP(1.5F)}},
                                             {Domain::Fighter::FighterId(3), Domain::Fighter::FighterId(1)}));
    ASSERT_TRUE(result.IsSuccess());
    // "num" is the number of the position, leader 3, second 4 and third 5, not the slot number 1
    // to 3 of the start's reply. The key "ob-1" is not passed to the call; it comes from the held
    // fight.
    EXPECT_EQ(server.Last("/outbreakBattle/finish").body,
              R"({"hash_key":"ob-1","is_clear":1,"enemy_status":[{"num":4,"hp":120},{"num":3,"hp":0},)"
              R"({"num":5,"hp":2}],"yell_full_fighter_ids":[3,1]})");
    EXPECT_NE(Held(), nullptr);  // a finish leaves the fight held
}

TEST_F(EventFightTest, FinishAnswersWhatTheServerGrantedJoinedWithTheMasterRows) {
    OpenEventMaster();
    Start();
    // The lists mix ids that have master rows with ids that have none, because the kinds treat a
    // missing row differently: a fighter or story is dropped, a reward is kept without a name.
    server.Reply("/outbreakBattle/finish",
                 EventFinishReply(
                     R"("fighters":[{"fighter_id":9,"exp_before":0,"exp_total":10,"exp_change":10,)"
                     R"("exp_bonus":0,"favorite_total":5,"favorite_change":5,"favorite_bonus":0},)"
                     R"({"fighter_id":2,"exp_before":90,"exp_total":120,"exp_change":30,"exp_bonus":10,)"
                     R"("favorite_total":12,"favorite_change":4,"favorite_bonus":1}],)"
                     R"("stories":[{"story_id":10102},{"story_id":99999}],)"
                     R"("rewards":[{"reward_type":1,"reward_id":1001,"reward_quantity":2,"reward_bonus":1},)"
                     R"({"reward_type":7,"reward_id":3,"reward_quantity":1,"reward_bonus":0},)"
                     R"({"reward_type":2,"reward_id":999,"reward_quantity":1,"reward_bonus":0}])"));
    const auto result = Await(repository.FinishOutbreakFight(false, {}, {}));
    // The streamed part runs only when the check fails, so AsFailure is not touched on a success.
    ASSERT_TRUE(result.IsSuccess()) << result.AsFailure()->ErrorCode().Value();
    const auto& finish = result.AsSuccess()->Result();

    // Fighter 9 has no master row: the one joined fighter is order 0, rank 1 before and 2 after.
    ASSERT_EQ(finish.ResultFighters().size(), 1u);
    const auto& fighter = *finish.ResultFighters()[0];
    EXPECT_EQ(fighter.FighterId().Value(), 2);
    EXPECT_EQ(fighter.Order().Value(), 0);
    // Experience and intimacy are the plain changes, 30 and 4. The bonuses of 10 and 1 from the
    // reply are not added in.
    EXPECT_EQ(fighter.Exp().Value(), 30);
    EXPECT_EQ(fighter.Intimacy().Value(), 4);
    // The ranks are worked out from the totals: 90 before and 120 after lie on two sides of a rank
    // border.
    EXPECT_EQ(fighter.BeforeStatus().first->Rank().Value(), 1);
    EXPECT_EQ(fighter.AfterStatus().first->Rank().Value(), 2);
    // The player: 30 experience is rank 1 (0 to 39), 50 is rank 2 (40 to 119).
    EXPECT_EQ(finish.ResultPlayer()->BeforeStatus().first->Rank().Value(), 1);
    EXPECT_EQ(finish.ResultPlayer()->AfterStatus().first->Rank().Value(), 2);
    // Again the change alone, without the bonus of 5.
    EXPECT_EQ(finish.ResultPlayer()->Exp().Value(), 15);
    // Each side shows what is still missing to its rank's top, as the ordinary fight's result does, and
    // the gauges' maximums of the reply for the rank-up.
    const auto& before = finish.ResultPlayer()->BeforeStatus();
    const auto& after = finish.ResultPlayer()->AfterStatus();
    // The distance is counted to the last value of the rank, not to the first of the next one: 39
    // - 30 = 9 here, and 119 - 50 = 69 for the side after the fight.
    EXPECT_EQ(std::make_tuple(before.second->NextExp().Value(), before.second->MinExp().Value(),
                              before.second->MaxExp().Value()),
              std::make_tuple(9, 0, 39));
    EXPECT_EQ(std::make_tuple(after.second->NextExp().Value(), after.second->MinExp().Value(),
                              after.second->MaxExp().Value()),
              std::make_tuple(69, 40, 119));
    // MaxTP is the max_point of "ap" and MaxFP that of "bp". The maximum of 10 shows on the side
    // before the fight too, as there is one reply for both.
    EXPECT_EQ(std::make_tuple(before.first->MaxTP().Value(), after.first->MaxTP().Value(),
                              after.first->MaxFP().Value()),
              std::make_tuple(10, 10, 5));

    // A story the master data lacks is left out; the opened one is New.
    ASSERT_EQ(finish.Episodes().size(), 1u);
    EXPECT_EQ(finish.Episodes()[0]->Id().Value(), 10102);
    EXPECT_EQ(finish.Episodes()[0]->State(), Domain::Story::State::New);

    // A voice has no name; a card the master data lacks is kept, named empty.
    ASSERT_EQ(finish.OutbreakRewards().size(), 3u);
    // Rewards keep the order of the reply, which the fixed indexes rely on: type 1 is the item,
    // type 7 the voice, type 2 the card.
    EXPECT_EQ(finish.OutbreakRewards()[0].RewardName().Value(), "TP回復ドリンク");
    EXPECT_EQ(finish.OutbreakRewards()[0].ResourceCode().Value(), "item_1001");
    EXPECT_EQ(finish.OutbreakRewards()[0].BonusQuantity().Value(), 1);
    EXPECT_EQ(finish.OutbreakRewards()[1].RewardType(), Domain::Reward::Type::Voice);
    EXPECT_EQ(finish.OutbreakRewards()[1].RewardName().Value(), "");
    EXPECT_EQ(finish.OutbreakRewards()[2].RewardName().Value(), "");

    // 502 is a reward of the fight's event 1; 602 belongs to event 2 and 999 to none.
    ASSERT_EQ(finish.PointRewards().size(), 1u);
    EXPECT_EQ(finish.PointRewards()[0].RewardType(), Domain::Reward::Type::Card);
    // The reward needs 300 points, and the total of 340 is past that.
    EXPECT_EQ(finish.PointRewards()[0].Require().Value(), 300);
    EXPECT_TRUE(finish.PointRewards()[0].IsAcquired());
    EXPECT_EQ(finish.ChangePoint().Value(), 120);
    EXPECT_EQ(finish.BonusPoint().Value(), 20);
    EXPECT_EQ(finish.TotalPoint().Value(), 340);
    // The reply has 0 for items and 1 for cards, so swapping the two flags would fail here.
    EXPECT_FALSE(finish.IsOverflowItem());
    EXPECT_TRUE(finish.IsOverflowCard());
}

TEST_F(EventFightTest, FinishWithoutAHeldFightSendsNothingAndAFailedReplyIsPassedOn) {
    OpenEventMaster();
    // A finish takes its hash key from the held fight. With none held it has nothing to send and
    // answers a failure, and the count of 0 shows that it stops before any request.
    const auto none = Await(repository.FinishOutbreakFight(true, {}, {}));
    ASSERT_TRUE(none.IsFailure());
    EXPECT_EQ(none.AsFailure()->ErrorCode(), ErrorCode::E99999999);
    EXPECT_EQ(server.Count(), 0u);

    // With a fight held the request does go out, and the code now comes from the server's reply.
    Start();
    server.ReplyStatus("/outbreakBattle/finish", 400, R"({"error_code":21003002})");
    const auto refused = Await(repository.FinishOutbreakFight(true, {}, {}));
    ASSERT_TRUE(refused.IsFailure());
    EXPECT_EQ(refused.AsFailure()->ErrorCode().Value(), 21003002);
}

TEST_F(EventFightTest, TheHeldAttemptIsFoughtOnTheDeviceAndWithoutOneTheFailureIsUnexpected) {
    OpenEventMaster();
    const auto none = Await(repository.GetOutbreakAttackResults());
    ASSERT_TRUE(none.IsFailure());
    EXPECT_EQ(none.AsFailure()->ErrorCode(), ErrorCode::E99999999);

    Start();
    // The call has no parameters: teams and rules are those of the fight the start left in the
    // cache.
    const auto played = Await(repository.GetOutbreakAttackResults());
    ASSERT_TRUE(played.IsSuccess());
    const auto& results = played.AsSuccess()->Result().AttackResults();
    // Has to stop an empty list here, since back() on an empty vector is undefined.
    ASSERT_FALSE(results.empty());
    EXPECT_TRUE(results.back().IsLastAttack());
    // Together with the check on back() this proves that exactly one attack, the final one, is
    // marked as last.
    for (std::size_t i = 0; i + 1 < results.size(); ++i)
        EXPECT_FALSE(results[i].IsLastAttack()) << i;
    EXPECT_EQ(server.Count(), 1u) << "the fight is played on the device: only the start went out";
}

TEST_F(EventFightTest, RetireAndCancelEmptyTheCacheWhateverTheServerAnswers) {
    OpenEventMaster();
    for (const char* path : {"/outbreakBattle/retire", "/outbreakBattle/cancel"}) {
        SCOPED_TRACE(path);
        // Needed in both passes, because the first pass ends with an empty cache.
        Start();
        server.ReplyStatus(path, 400, R"({"error_code":21003002})");
        const bool retire = std::string(path) == "/outbreakBattle/retire";
        // The two calls succeed with different types, a number of fight points and a fight, so
        // their results cannot share a conditional. Each branch is reduced to the error code
        // first.
        const auto code = retire ? Await(repository.RetireOutbreakFight(EventId(1))).AsFailure()->ErrorCode()
                                 : Await(repository.CancelOutbreakFight(EventId(1))).AsFailure()->ErrorCode();
        EXPECT_EQ(code.Value(), 21003002);
        EXPECT_EQ(server.Last(path).body, R"({"event_id":1})");
        // A refused retire or cancel still drops the fight, unlike a refused start, which leaves
        // the held one in place.
        EXPECT_EQ(Held(), nullptr);
    }
}

TEST_F(EventFightTest, RetireAnswersTheFightPointsHeldAtTheGaugeMaximum) {
    OpenEventMaster();
    Start();
    // Full long ago, and the maximum with its overflow (13) above the gauge's 10.
    server.Reply("/outbreakBattle/retire", R"({"bp":{"recovery_time":0,"overflow":3,"max_point":10}})");
    const auto result = Await(repository.RetireOutbreakFight(EventId(1)));
    ASSERT_TRUE(result.IsSuccess());
    // 10 + 3 = 13 is cut down to max_point, so the overflow does not show in the answer.
    EXPECT_EQ(result.AsSuccess()->Result().Value(), 10);
    EXPECT_EQ(Held(), nullptr);
}

TEST_F(EventFightTest, CancelAnswersTheNewIntruderRowWithoutTeams) {
    OpenEventMaster();
    Start();
    // The new row has its own key, attribute 4 and rank 2. The rank gives the level of 2 below,
    // and without allies and enemies both teams are null.
    server.Reply("/outbreakBattle/cancel", R"({"outbreakBattle":)" + IntruderRow("ob-7", 4, 2) + "}");
    const auto result = Await(repository.CancelOutbreakFight(EventId(1)));
    ASSERT_TRUE(result.IsSuccess());
    const auto& fight = *result.AsSuccess()->Result();
    EXPECT_EQ(fight.FightHashKey().Value(), "ob-7");
    EXPECT_EQ(fight.FightLevel().Value(), 2);
    EXPECT_EQ(fight.PlayerTeam(), nullptr);
    EXPECT_EQ(fight.EnemyTeam(), nullptr);
    // The new fight is returned but not stored, and the old one is gone. A finish right after a
    // cancel would find nothing held.
    EXPECT_EQ(Held(), nullptr);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository::Testing
