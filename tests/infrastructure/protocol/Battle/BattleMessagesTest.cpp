/*
 * Pins the JSON text of the battle messages, from the start request to the rewards of a finished
 * battle. Golden rows pair a text with its message, and a third text shows what is written back
 * when the input was sparse or had unknown keys. Sample fighters are built first and then placed
 * in a full start reply. The last test covers nulls: a record held by value must not be null,
 * while an optional record or list may be.
 */
#include <gtest/gtest.h>

#include "infrastructure/protocol/Battle/BattleFormatters.h"
#include "infrastructure/protocol/JsonSerializer.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "tests/infrastructure/protocol/GoldenWire.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Battle {
namespace {

using Platform::DateTime;
using Testing::ExpectGolden;
using Testing::Golden;

using Start = BattleStartPostResponse;
using Finish = BattleFinishPostResponse;

TEST(BattleMessages, GoldenRequests) {
    // Defaults are written out as zeros and nulls and not omitted. For yell, an empty vector gives
    // [] and an unset one gives null, so the two must not be merged.
    ExpectGolden({
        Golden(R"({"battle_id":0,"team_num":0})", BattleStartPostRequest{}),
        Golden(R"({"battle_id":3001,"team_num":4})", BattleStartPostRequest{3001, 4}),
        Golden(R"({"battle_hash_key":"b4ttl3","is_clear":1,"yell":[101,103]})",
               BattleFinishPostRequest{"b4ttl3", 1, std::vector<std::int32_t>{101, 103}}),
        Golden(R"({"battle_hash_key":"b4ttl3","is_clear":0,"yell":[]})",
               BattleFinishPostRequest{"b4ttl3", 0, std::vector<std::int32_t>{}}),
        Golden(R"({"battle_hash_key":null,"is_clear":0,"yell":null})", BattleFinishPostRequest{}),
    });
}

// Full rows come back as the same text. Sparse rows show the defaults: a missing number reads 0, a
// missing list reads null, a missing date reads 0001-01-01 00:00:00, and a missing nested record
// held by value reads as a record of zeros.
TEST(BattleMessages, DecodeTable) {
    // Positional values, here the skill id, the effect area and the effect value: 1234 must appear
    // under "effect_value".
    const Start::SpecialSkillResponse allySkill{2, 0, 1234};
    // Values go by position, in the order the keys have on the wire. Most neighbours are plain
    // numbers, so a member moved in the record would still compile and would show up only as a
    // different text. Two attacks and two passive skills make sure that a list keeps its length
    // and order.
    const Start::AllyPostResponse ally{
        101,
        30,
        2,
        1001,
        1,
        3,
        1001,
        250,
        80,
        std::vector<Start::AttackPostResponse>{{1, 1, 0, 60, 10}, {3, 2, 5, 40, 150}},
        std::vector<Start::PassiveSkillPostResponse>{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}},
        allySkill};
    // An enemy's special skill is optional and is written as null when unset, unlike the ally's,
    // which is a plain record. The -5 checks that a negative supply_sp keeps its sign.
    const Start::EnemyPostResponse enemy{
        7, 20, 4, 900, 120, 60, std::vector<Start::AttackPostResponse>{{1, 1, 0, 100, -5}}, std::nullopt};
    // The reverse of the enemy above: no attack list but a skill, so each optional is seen both
    // set and unset.
    const Start::EnemyPostResponse enemyWithSkill{
        8, 21, 0, 0, 0, 0, std::nullopt, Start::SpecialSkillResponse{3, 2, 9}};

    // In the sparse start reply "passive_skills" and the enemy's "fighter_id" are skipped, so the
    // ally's list stays null and the enemy keeps id 8, not 7. In the finish reply 1572494706000
    // needs 64 bits. Totals are carried and not computed: the user's 100 + 40 + 10 gives 150, but
    // the fighter's 1, 3 and 4 do not give 2 and the row is still valid. "reward_change":5 is
    // skipped too, which leaves the quantity at 0.
    ExpectGolden({
        Golden(R"({"battles":[{"battle_id":11,"clear_status":2,"expired_at":"2019-10-31 23:59:59"}]})",
               BattleListGetResponse{std::vector<BattleListGetResponse::BattleGetResponse>{
                   {11, 2, DateTime(2019, 10, 31, 23, 59, 59)}}}),
        // The state travels as "clear_status"; a key spelt after the member is not the record's.
        Golden(R"({"battles":[{"clear_state":3,"battle_id":12}]})",
               BattleListGetResponse{std::vector<BattleListGetResponse::BattleGetResponse>{{12, 0, {}}}},
               R"({"battles":[{"battle_id":12,"clear_status":0,"expired_at":"0001-01-01 00:00:00"}]})"),
        Golden(
            R"({"battle_hash_key":"k","battle_id":3001,"allies":[{"fighter_id":101,"rank":30,"attribute":2,)"
            R"("card_id":1001,"card_graphic":1,"awakening":3,"hp":1001,"atk":250,"agi":80,"attack":[)"
            R"({"attack_id":1,"effect_area":1,"effect_value":0,"ratio":60,"supply_sp":10},)"
            R"({"attack_id":3,"effect_area":2,"effect_value":5,"ratio":40,"supply_sp":150}],)"
            R"("passive_skill":[{"skill_num":1,"process_pattern":2,"effect_area":3,"target":4,"effect_value":5},)"
            R"({"skill_num":6,"process_pattern":7,"effect_area":8,"target":9,"effect_value":10}],)"
            R"("special_skill":{"special_skill_id":2,"effect_area":0,"effect_value":1234}}],)"
            R"("support_skill_effect_value":100,"enemies":[{"enemy_id":7,"rank":20,"attribute":4,"hp":900,)"
            R"("atk":120,"agi":60,"attack":[{"attack_id":1,"effect_area":1,"effect_value":0,"ratio":100,)"
            R"("supply_sp":-5}],"special_skill":null},{"enemy_id":8,"rank":21,"attribute":0,"hp":0,"atk":0,)"
            R"("agi":0,"attack":null,"special_skill":{"special_skill_id":3,"effect_area":2,"effect_value":9}}]})",
            Start{"k", 3001, std::vector<Start::AllyPostResponse>{ally}, 100,
                  std::vector<Start::EnemyPostResponse>{enemy, enemyWithSkill}}),
        // The enemy's id travels as "enemy_id" and the ally's passive skills as "passive_skill".
        Golden(
            R"({"enemies":[{"fighter_id":7,"enemy_id":8}],"allies":[{"passive_skills":[{}],)"
            R"("special_skill":{}}]})",
            Start{std::nullopt, 0, std::vector<Start::AllyPostResponse>{{}}, 0,
                  std::vector<Start::EnemyPostResponse>{{8, 0, 0, 0, 0, 0, std::nullopt, std::nullopt}}},
            R"({"battle_hash_key":null,"battle_id":0,"allies":[{"fighter_id":0,"rank":0,"attribute":0,)"
            R"("card_id":0,"card_graphic":0,"awakening":0,"hp":0,"atk":0,"agi":0,"attack":null,)"
            R"("passive_skill":null,"special_skill":{"special_skill_id":0,"effect_area":0,"effect_value":0}}],)"
            R"("support_skill_effect_value":0,"enemies":[{"enemy_id":8,"rank":0,"attribute":0,"hp":0,"atk":0,)"
            R"("agi":0,"attack":null,"special_skill":null}]})"),
        Golden(
            R"({"action_point":{"ap":{"recovery_time":1572494706000,"overflow":0,"max_point":120},)"
            R"("bp":{"recovery_time":0,"overflow":2,"max_point":10}},)"
            R"("user":{"exp_before":100,"exp_total":150,"exp_change":40,"exp_bonus":10},)"
            R"("fighters":[{"fighter_id":101,"exp_before":1,"exp_total":2,"exp_change":3,"exp_bonus":4,)"
            R"("favorite_total":5,"favorite_change":6,"favorite_bonus":7}],"stories":[{"story_id":20001}],)"
            R"("rewards":[{"reward_type":2,"reward_id":1001,"reward_quantity":1,"reward_bonus":0}],)"
            R"("is_item_overflow":2,"is_card_overflow":0})",
            Finish{{{1572494706000LL, 0, 120}, {0, 2, 10}},
                   {100, 150, 40, 10},
                   std::vector<Finish::FighterPostResponse>{{101, 1, 2, 3, 4, 5, 6, 7}},
                   std::vector<Finish::StoryPostResponse>{{20001}},
                   std::vector<Finish::RewardPostResponse>{{2, 1001, 1, 0}},
                   2,
                   0}),
        // The granted number travels as "reward_quantity".
        Golden(
            R"({"rewards":[{"reward_change":5,"reward_bonus":1}]})",
            Finish{{},
                   {},
                   std::nullopt,
                   std::nullopt,
                   std::vector<Finish::RewardPostResponse>{{0, 0, 0, 1}},
                   0,
                   0},
            R"({"action_point":{"ap":{"recovery_time":0,"overflow":0,"max_point":0},)"
            R"("bp":{"recovery_time":0,"overflow":0,"max_point":0}},)"
            R"("user":{"exp_before":0,"exp_total":0,"exp_change":0,"exp_bonus":0},"fighters":null,)"
            R"("stories":null,"rewards":[{"reward_type":0,"reward_id":0,"reward_quantity":0,"reward_bonus":1}],)"
            R"("is_item_overflow":0,"is_card_overflow":0})"),
    });
}

TEST(BattleMessages, NullWhereARecordStandsFailsTheReply) {
    // An ally's skill, an ally, an enemy and the body itself are tried in turn. Leaving a key out
    // is accepted, as the table above shows, but an explicit null for a record held by value is an
    // error.
    for (const char* body : {R"({"allies":[{"special_skill":null}]})", R"({"allies":[null]})",
                             R"({"enemies":[null]})", "null"}) {
        EXPECT_THROW(JsonSerializer::Deserialize<Start>(body), Platform::InvalidOperationException) << body;
    }
    // The same rule one and two levels down: "user" is a record of the reply itself, and "ap" lies
    // inside action_point. The rewards list may be null, but an entry of it may not.
    for (const char* body :
         {R"({"user":null})", R"({"action_point":{"ap":null}})", R"({"rewards":[null]})"}) {
        // The body is added to the message, as the loop would otherwise not tell which text failed
        // to throw.
        EXPECT_THROW(JsonSerializer::Deserialize<Finish>(body), Platform::InvalidOperationException) << body;
    }
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Battle
