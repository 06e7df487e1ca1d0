/*
 * Starts fights through the repository against a scripted server and checks what is built from the
 * reply together with the master rows. The usual path is to open the master data, script a reply
 * for /battle/start, then call Start(), which waits for the task and unwraps the success. Tests
 * about refusals and faults call the repository directly, because they need the result or the
 * exception itself. A started fight is also left in FightCache, which the tests read back, so the
 * order of starts and loads inside a test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "domain/fight/IEnemyTeam.h"
#include "domain/fight/IPlayerTeam.h"
#include "domain/system/handling/ErrorCode.h"
#include "infrastructure/repository/cache/FightCache.h"
#include "platform/core/Exceptions.h"
#include "tests/infrastructure/repository/FightRepositoryTest.h"

namespace VRDA::Infrastructure::Repository::Testing {
namespace {

using Domain::Fight::FightId;
using Domain::System::Handling::ErrorCode;
using Domain::Team::TeamNumber;

class FightStartTest : public FightRepositoryTest {
protected:
    // Waits for the start and hands back its success value. ADD_FAILURE only records the failure
    // and goes on, so the throw is what ends the test: there is no StartResult to return at that
    // point.
    Domain::Fight::StartResult Start(int fightId = 1001, int team = 1) {
        const auto result = Await(repository.GetFightStartData(FightId(fightId), TeamNumber(team)));
        if (!result.IsSuccess()) {
            ADD_FAILURE() << "the start failed with " << result.AsFailure()->ErrorCode().Value();
            throw std::runtime_error("no start");
        }
        return result.AsSuccess()->Result();
    }
};

TEST_F(FightStartTest, SendsTheFightAndTeamAndRegistersTheFightItBuilt) {
    OpenFightMaster();
    server.Reply("/battle/start", StartReply());

    // Team 2 instead of the helper's default 1, so a team number lost on the way would show both
    // in the request body and in the built player team.
    const auto started = Start(1001, 2);

    const SentRequest sent = server.Last("/battle/start");
    EXPECT_EQ(sent.method, Platform::Net::HttpMethod::Post);
    // The body is compared as text, so the field order and the absence of spaces count too.
    EXPECT_EQ(sent.body, R"({"battle_id":1001,"team_num":2})");
    const auto& fight = *started.Fight();
    EXPECT_EQ(fight.Id().Value(), 1001);
    EXPECT_EQ(fight.FightHashKey().Value(), "hash-1001");
    EXPECT_EQ(fight.PlayerTeam()->TeamNumber().Value(), 2);
    EXPECT_EQ(fight.DayType(), Domain::Fight::DayOfTheWeek::Monday);
    EXPECT_EQ(fight.RecommendRank().Value(), 1);
    EXPECT_EQ(fight.PlayerAcquiredExp().Value(), 20);
    EXPECT_EQ(fight.FighterAcquiredExp().Value(), 30);
    EXPECT_EQ(fight.FighterAcquiredFriendship().Value(), 5);
    EXPECT_EQ(fight.Stage()->Id().Value(), 1001);
    // The drops are the picked-up item entries, in entry order: not 4001 (not picked up) nor card 201.
    ASSERT_EQ(fight.DropItems().size(), 2u);
    EXPECT_EQ(fight.DropItems()[0]->Id().Value(), 5001);
    EXPECT_EQ(fight.DropItems()[1]->Id().Value(), 5002);
    // The card list maps each ally's slot to its master card at the ally's awakening.
    ASSERT_EQ(started.CardList().Count(), 3u);
    EXPECT_EQ(started.CardList().At(Position::PlayerSecond)->Id().Value(), 201);

    // Load must answer the very fight the caller got: both sides are pointers, so a second fight
    // with equal values would not pass.
    const auto loaded = Await(Cache::FightCache::Instance().Load());
    ASSERT_TRUE(loaded.IsSuccess());
    EXPECT_EQ(loaded.AsSuccess()->Result(), started.Fight());
}

// The status effects of every slot: the support value for the allies, then the passive skills of
// the allies' cards (see CardSets.h: 101 attack +50 Single, 201 HP +30 Entire Allies and agility -40
// Entire Opponents, 301 defence 20 Single aimed at Opponents, skill 4 of value 0).
TEST_F(FightStartTest, SupportValueAndPassiveSkillsMakeEachSlotsBuff) {
    // A row of Rates reads attack, defence, agility, HP. The support value raises attack, agility
    // and HP of the allies and leaves their defence alone, so 30 gives 30, 0, 30, 30; the enemies
    // get nothing from it.
    struct Case {
        const char* name;
        const char* sql;
        int support;
        std::vector<Rates> expected;  // leader, second, third, then the three enemies
    };
    // In the second case the leader reaches 30 + 50 = 80 attack through card 101, and card 201
    // lifts the HP of the three allies to 30 + 30 = 60. Card 301 takes 20 from the defence of the
    // third ally, who holds it, and the enemies lose 40 agility. In the third case both skill rows
    // of card 101 point at skill 1, which gives 50 + 50 = 100; the support value is 0 and the
    // other skills are zeroed, so nothing else enters the sum.
    const Case cases[] = {
        {"support value alone",
         "UPDATE m_passive_skill SET effect_value = 0;",
         30,
         {{30, 0, 30, 30}, {30, 0, 30, 30}, {30, 0, 30, 30}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
        // An Entire skill aimed at opponents reaches the three enemies and no ally; a Single one
        // stays on its card's own slot whatever its target; value 0 adds nothing.
        {"every kind of skill",
         "",
         30,
         {{80, 0, 30, 60},
          {30, 0, 30, 60},
          {30, -20, 30, 60},
          {0, 0, -40, 0},
          {0, 0, -40, 0},
          {0, 0, -40, 0}}},
        {"both skills of one card add up",
         "UPDATE m_card_skill SET passive_skill_id = 1 WHERE card_id = 101;"
         "UPDATE m_passive_skill SET effect_value = 0 WHERE passive_skill_id IN (2, 3, 5);",
         0,
         {{100, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens the master data with different SQL, so it begins from a reset and not
        // from the instances the case before it used.
        RepositoryResetGuard::Reset();
        OpenFightMaster(c.sql);
        server.Reply("/battle/start", StartReply(c.support));

        const auto fight = Start().Fight();

        const auto& players = *fight->PlayerTeam();
        const auto& enemies = *fight->EnemyTeam();
        // Same slot order as the expected rows: vectors compare element by element, so the right
        // values in swapped slots would fail.
        const std::vector<Rates> actual{RatesOf(players.Leader()->Buff()), RatesOf(players.Second()->Buff()),
                                        RatesOf(players.Third()->Buff()),  RatesOf(enemies.Leader()->Buff()),
                                        RatesOf(enemies.Second()->Buff()), RatesOf(enemies.Third()->Buff())};
        EXPECT_EQ(actual, c.expected);
        // The fighters report the same rates as their buffs, unscaled: 80 stays 80 in the second
        // case.
        EXPECT_EQ(players.Leader()->AttackRate().Value(), c.expected[0].atk);
        EXPECT_EQ(players.Third()->DefenseRate().Value(), c.expected[2].def);
    }
}

// Zeroing the passive skills leaves the support value of 100 as the only buff. It acts in
// thousandths, which makes the factor 1 + 100 / 1000 = 1.1.
TEST_F(FightStartTest, BuffsScaleHpAndAgilityAndTheFightsAttributeGivesStartPower) {
    OpenFightMaster("UPDATE m_passive_skill SET effect_value = 0;");
    auto allies = DefaultAllies();
    // 1001 and 101 leave a fraction after scaling: 1101.1 and 111.1 go up to 1102 and 112, where
    // cutting off or rounding to the nearest would give 1101 and 111.
    allies[0].hp = 1001;
    allies[0].agi = 101;
    server.Reply("/battle/start", StartReply(100, allies));

    const auto fight = Start().Fight();

    const auto& leader = *fight->PlayerTeam()->Leader();
    EXPECT_EQ(leader.HP().Value(), 1102.0F) << "ceil(1.1 * 1001)";
    EXPECT_EQ(leader.MaxHp().Value(), 1102.0F);
    EXPECT_EQ(leader.Agility().Value(), 112) << "ceil(1.1 * 101)";
    // Fight 1001 has attribute 1: only the leader (attribute 1) starts with power.
    EXPECT_EQ(leader.Power().Value(), 40);
    EXPECT_EQ(fight->PlayerTeam()->Second()->Power().Value(), 0);
    for (const auto& enemy : fight->EnemyTeam()->Fighters()) {
        EXPECT_EQ(enemy->Power().Value(), 0);
    }
}

TEST_F(FightStartTest, AttacksSpecialSkillsAndNamesComeFromTheReplyAndMasterRows) {
    OpenFightMaster();
    auto allies = DefaultAllies();
    // An unknown attack id is ignored; a repeated number replaces the earlier attack.
    allies[1].attacks = "[" + AttackJson(9, 50) + "," + AttackJson(1, 40) + "," + AttackJson(1, 25) + "]";
    auto enemies = DefaultEnemies();
    // Raw JSON text like the attack list above, so this is a JSON null and not a string. Index 1
    // becomes the second enemy, checked at the end.
    enemies[1].specialSkill = "null";
    server.Reply("/battle/start", StartReply(30, allies, enemies));

    const auto fight = Start().Fight();

    const auto& players = *fight->PlayerTeam();
    const auto& leader = *players.Leader();
    EXPECT_EQ(leader.Name().Value(), "ハヤト");
    EXPECT_EQ(leader.FullName().Value(), "天城 ハヤト");
    EXPECT_EQ(leader.CardId().Value(), 101);
    EXPECT_EQ(leader.CardImageDisplayStatus(), Domain::MyCard::ImageDisplayState::After);
    // ASSERT, not EXPECT, before a pointer is followed: it leaves the test, where EXPECT would go
    // on and dereference null.
    ASSERT_NE(leader.Skill1(), nullptr);
    EXPECT_EQ(leader.Skill1()->Name().Value(), "疾風拳");
    EXPECT_EQ(leader.Skill1()->Body().Value(), "素早い連打。\n先手を取りやすい。");
    ASSERT_NE(leader.Normal2(), nullptr);
    // The special skill is single-target exactly when the master card's area is 1.
    EXPECT_EQ(leader.SpecialSkillScope(), Domain::Card::SpecialSkillScope::Single);
    EXPECT_EQ(players.Third()->SpecialSkillScope(), Domain::Card::SpecialSkillScope::Entire);
    EXPECT_EQ(leader.SpecialSkillPower().Value(), 150);

    const auto& second = *players.Second();
    ASSERT_NE(second.Normal1(), nullptr);
    // Number 1 was sent with 40 and then with 25, and the later entry wins. Attack 9 left nothing
    // behind, and the slots the reply does not fill stay null.
    EXPECT_EQ(second.Normal1()->Ratio().Value(), 25);
    EXPECT_EQ(second.Normal2(), nullptr);
    EXPECT_EQ(second.Skill1(), nullptr);

    const auto& opponents = *fight->EnemyTeam();
    // Enemy 3 is a mob: normal attack 1 only, though the reply lists four.
    const auto& mob = *opponents.Leader();
    // Slots follow the order of the reply, not the ids: enemy 3 is listed first and is therefore
    // the leader.
    EXPECT_EQ(mob.EnemyCharacterType(), Domain::Fight::EnemyCharacterType::Mob);
    EXPECT_NE(mob.Normal1(), nullptr);
    EXPECT_EQ(mob.Normal2(), nullptr);
    EXPECT_EQ(mob.Skill1(), nullptr);
    EXPECT_EQ(mob.Skill2(), nullptr);
    EXPECT_EQ(mob.Name().Value(), "用心棒");
    EXPECT_EQ(mob.FullName().Value(), "港の用心棒");
    EXPECT_EQ(mob.SpecialSkillScope(), Domain::Card::SpecialSkillScope::Entire);
    EXPECT_EQ(mob.SpecialSkillPower().Value(), 140);
    // Enemy 2 (sub) has all four attacks, skills without texts, and no special skill: 1, 1, 0.
    const auto& sub = *opponents.Second();
    ASSERT_NE(sub.Skill2(), nullptr);
    EXPECT_EQ(sub.Skill2()->Name().Value(), "");
    EXPECT_EQ(sub.SpecialSkillId().Value(), 1);
    EXPECT_EQ(sub.SpecialSkillScope(), Domain::Card::SpecialSkillScope::Single);
    EXPECT_EQ(sub.SpecialSkillPower().Value(), 0);
    EXPECT_EQ(opponents.Third()->Attribute(), Domain::Card::Attribute::IType::Technical);
}

TEST_F(FightStartTest, AWeekdayFightStartsOnlyOnItsDayAndSundayIsWeekdaySeven) {
    OpenFightMaster();
    // The one standing reply is for fight 1004 and also answers the request for 1001. An opening
    // case is judged by the request it sends, not by the fight it builds.
    server.Reply("/battle/start", StartReply(30, DefaultAllies(), {{1}, {2}, {3}}, 1004));
    struct Case {
        int fightId;
        int day;  // of October 2019; the 27th is a Sunday
        bool opens;
    };
    // Fight 1004 belongs to Sunday the 27th; the 26th and 28th are the days on either side and
    // stay closed. Fight 1001 is Monday's, so for it the 28th opens and the 27th does not.
    const Case cases[] = {
        {1004, 27, true}, {1004, 28, false}, {1004, 26, false}, {1001, 28, true}, {1001, 27, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fightId) + " on the " + std::to_string(c.day));
        // One minute before midnight, local time: the day counts up to its end.
        SetGameTime(Platform::DateTime(2019, 10, c.day, 23, 59, 0, Platform::DateTimeKind::Local));
        // The server's count runs on through the cases, so each one compares with the count just
        // before its own call.
        const std::size_t before = server.Count();
        const auto result = Await(repository.GetFightStartData(FightId(c.fightId), TeamNumber(1)));
        if (c.opens) {
            EXPECT_EQ(server.Count(), before + 1);
            continue;
        }
        ASSERT_TRUE(result.IsFailure());
        EXPECT_EQ(result.AsFailure()->ErrorCode(), ErrorCode::E21003001);
        // A refusal is an ordinary answer with an error code and has no exception attached, unlike
        // the answer of an empty cache.
        EXPECT_EQ(result.AsFailure()->Exception(), nullptr);
        EXPECT_EQ(server.Count(), before) << "nothing is sent";
    }
}

TEST_F(FightStartTest, AFailedOrBrokenStartKeepsTheEarlierFight) {
    OpenFightMaster();
    // Used up by the first start, so the requests after it get whatever is scripted next.
    server.ReplyOnce("/battle/start", StartReply());
    const auto first = Start().Fight();

    server.Script("/battle/start", Tests::Support::FakeReply::NetworkError());
    const auto failed = Await(repository.GetFightStartData(FightId(1001), TeamNumber(1)));
    // A transport error comes back as a failure result, whereas the broken replies further down
    // fault the task and have to be collected with AwaitFault.
    ASSERT_TRUE(failed.IsFailure());
    EXPECT_EQ(failed.AsFailure()->ErrorCode(), ErrorCode::E11000000);

    // Faults, each with nothing registered: an unreadable reply, two allies, two enemies, an ally
    // whose card has no master row, an enemy the fight does not have, a fight the master data lacks.
    auto allies = DefaultAllies();
    allies[2].cardId = 999;
    auto strangers = DefaultEnemies();
    strangers[2].enemyId = 77;
    const std::string replies[] = {"not json", StartReply(30, {{1, 101, 1}, {2, 201, 2}}),
                                   StartReply(30, DefaultAllies(), {{3}, {2}}), StartReply(30, allies),
                                   StartReply(30, DefaultAllies(), strangers)};
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply);
        server.Reply("/battle/start", reply);
        AwaitFault(repository.GetFightStartData(FightId(1001), TeamNumber(1)));
    }
    const auto missing = AwaitFault(repository.GetFightStartData(FightId(4242), TeamNumber(1)));
    // AwaitFault hands over an exception pointer; rethrowing it is how the type is checked.
    EXPECT_THROW(std::rethrow_exception(missing), Platform::InvalidOperationException);

    // After one failure and six faults the cache still holds the pointer from the first start, so
    // a start that does not succeed must not touch the registered fight.
    const auto loaded = Await(Cache::FightCache::Instance().Load());
    ASSERT_TRUE(loaded.IsSuccess());
    EXPECT_EQ(loaded.AsSuccess()->Result(), first);
}

TEST_F(FightStartTest, TheCacheHoldsTheLastStartedFightAndAnswersUnexpectedWhenEmpty) {
    auto& cache = Cache::FightCache::Instance();
    // Must run before the first start, while nothing is registered. The empty cache answers with a
    // failure that carries an exception; it does not fault the task.
    const auto empty = Await(cache.Load());
    ASSERT_TRUE(empty.IsFailure());
    EXPECT_EQ(empty.AsFailure()->ErrorCode(), ErrorCode::E99999999);
    EXPECT_NE(empty.AsFailure()->Exception(), nullptr);

    OpenFightMaster();
    // Both replies are for fight 1001 and differ in the hash key alone, so the key tells which
    // start the cache holds. They are used up in the order they were queued.
    server.ReplyOnce("/battle/start", StartReply(30, DefaultAllies(), DefaultEnemies(), 1001, "first"));
    server.ReplyOnce("/battle/start", StartReply(30, DefaultAllies(), DefaultEnemies(), 1001, "second"));
    Start();
    const auto second = Start().Fight();
    EXPECT_EQ(Await(cache.Load()).AsSuccess()->Result()->FightHashKey().Value(), "second");
    EXPECT_EQ(Await(cache.Load()).AsSuccess()->Result(), second);

    // Dispose empties the cache but leaves the object usable: the same reference answers the next
    // Load with a failure again.
    cache.Dispose();
    EXPECT_TRUE(Await(cache.Load()).IsFailure());
}

TEST_F(FightStartTest, OneRepositoryAndOneCachePerProcessUntilTheTestsReset) {
    EXPECT_EQ(&FightRepository::Instance(), &repository);
    EXPECT_EQ(&Cache::FightCache::Instance(), &Cache::FightCache::Instance());
    // Kept only for comparing addresses. After the reset Instance() hands out another object, and
    // nothing is read through this pointer any more.
    auto* cache = &Cache::FightCache::Instance();
    RepositoryResetGuard::Reset();
    EXPECT_NE(&Cache::FightCache::Instance(), cache) << "the next test gets its own";
}

}  // namespace
}  // namespace VRDA::Infrastructure::Repository::Testing
