/*
 * Pins the JSON of the outbreak battle requests and replies, in both directions and for malformed
 * input. One battle row, held as a record and as text, is spliced into the start, current and
 * cancel replies, so the two forms must be changed together. The golden tables show which keys are
 * read, what missing ones become and how the result is written. The last test separates two
 * failures: a value of the wrong JSON kind raises ParseException, and a null where a record is
 * required raises InvalidOperationException.
 */
#include <gtest/gtest.h>

#include <vector>

#include "infrastructure/protocol/JsonSerializer.h"
#include "infrastructure/protocol/OutbreakBattle/OutbreakBattleFormatters.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/json/ParseException.h"
#include "tests/infrastructure/protocol/GoldenWire.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle {
namespace {

using Platform::DateTime;
using Testing::ExpectGolden;
using Testing::Golden;

using Start = OutbreakBattleStartPostResponse;
using Current = OutbreakBattleCurrentGetResponse;
using FinishRequest = OutbreakBattleFinishPostRequest;
using Finish = OutbreakBattleFinishPostResponse;

// Stands before ROW because ROW's initializer uses it, and objects at namespace scope in one file
// are initialized from top to bottom.
const DateTime EXPIRE(2019, 11, 1, 12, 0, 0);
// Filled by position in the key order of ROW_JSON: event 12, key "intr", battle 500, attribute 3,
// expiry, rank 40, then the two flags. Neighbouring numbers can be swapped without a compile
// error; the golden comparison is what catches it.
const Row::EOutbreakBattleActivateRow ROW{12, "intr", 500, 3, EXPIRE, 40, 0, 0};
// Holds a complete JSON object with no trailing comma, so the tables can place it directly after a
// key and a colon.
constexpr const char* ROW_JSON =
    R"({"event_id":12,"hash_key":"intr","battle_id":500,"attribute":3,"expire_at":"2019-11-01 12:00:00",)"
    R"("rank":40,"is_rejected":0,"is_cleared":0})";

// The start request carries a team number besides the event id, while retire and cancel send the
// event id alone and so share one body.
TEST(OutbreakBattleMessages, GoldenRequests) {
    // The size fixes the compact form without spaces: two braces, two quoted keys of 10
    // characters, two colons, one comma and the digits 12 and 3 make 28.
    EXPECT_EQ(JsonSerializer::Serialize(OutbreakBattleStartPostRequest{12, 3}).size(), 28u);
    // Two braces, one key of 10 characters, a colon and two digits make 15.
    EXPECT_EQ(JsonSerializer::Serialize(OutbreakBattleRetirePostRequest{12}).size(), 15u);
    // In the finish request an empty list is written as [], while an absent hash key is written as
    // null and its key is kept. An enemy with 0 hp stays in the list like the others.
    ExpectGolden({
        Golden(R"({"event_id":12,"team_num":3})", OutbreakBattleStartPostRequest{12, 3}),
        Golden(R"({"event_id":12})", OutbreakBattleRetirePostRequest{12}),
        Golden(R"({"event_id":12})", OutbreakBattleCancelPostRequest{12}),
        Golden(R"({"hash_key":"intr","is_clear":0,"enemy_status":[{"num":3,"hp":120},{"num":4,"hp":0},)"
               R"({"num":5,"hp":7}],"yell_full_fighter_ids":[]})",
               FinishRequest{"intr", 0,
                             std::vector<FinishRequest::EnemyStatusGetRequest>{{3, 120}, {4, 0}, {5, 7}},
                             std::vector<std::int32_t>{}}),
        Golden(R"({"hash_key":null,"is_clear":1,"enemy_status":[],"yell_full_fighter_ids":[101,102]})",
               FinishRequest{std::nullopt, 1, std::vector<FinishRequest::EnemyStatusGetRequest>{},
                             std::vector<std::int32_t>{101, 102}}),
    });
}

// Covers the start, current, finish, retire and cancel replies. Rows with three arguments feed
// partial or misspelled input and spell out the complete body that the resulting record writes.
TEST(OutbreakBattleMessages, DecodeTable) {
    // Made a std::string because the tables join it to literals with +, which two character
    // pointers do not support.
    const std::string row = ROW_JSON;
    // The values follow the key order of the reply: fighter 101, rank 30, attribute 3, card 1001,
    // graphic 0, awakening 1, hp 800, atk 200, agi 70. The two passive skills are filled with 1s
    // and 2s, which shows that their order in the list is kept. The closing braces are the special
    // skill, a plain nested record that has to be present.
    const Start::AllyPostResponse ally{
        101,
        30,
        3,
        1001,
        0,
        1,
        800,
        200,
        70,
        std::vector<Start::AttackPostResponse>{{3, 2, 0, 25, 30}},
        std::vector<Start::PassiveSkillPostResponse>{{1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}},
        {1, 1, 1500}};
    // An enemy's special skill is optional, unlike an ally's, so std::nullopt here is written as
    // null. The empty attack list is written as [] and is not the same as an absent one.
    const Start::EnemyPostResponse enemy{
        9, 2, 40, 1, 300, 1000, 90, 40, std::vector<Start::AttackPostResponse>{}, std::nullopt};

    // Unknown keys are skipped without an error. With "outbreak_battle" in place of
    // "outbreakBattle", the row keeps its defaults, including the date 0001-01-01 00:00:00, and
    // hash_key stays null instead of "x". In the current reply "fighter_team_num":2 is ignored and
    // "fighterTeamNum":3 is taken. In the finish reply "reward_change":5 is ignored, so the
    // quantity stays 0. Missing nested records are written with zeros, missing lists as null. The
    // card id 4000000001 and the recovery time 1572494706000 need 64-bit members.
    ExpectGolden({
        Golden(
            R"({"outbreakBattle":)" + row +
                R"(,"allies":[{"fighter_id":101,"rank":30,"attribute":3,"card_id":1001,"card_graphic":0,)"
                R"("awakening":1,"hp":800,"atk":200,"agi":70,"attack":[{"attack_id":3,"effect_area":2,)"
                R"("effect_value":0,"ratio":25,"supply_sp":30}],"passive_skill":[{"skill_num":1,)"
                R"("process_pattern":1,"effect_area":1,"target":1,"effect_value":1},{"skill_num":2,)"
                R"("process_pattern":2,"effect_area":2,"target":2,"effect_value":2}],)"
                R"("special_skill":{"special_skill_id":1,"effect_area":1,"effect_value":1500}}],)"
                R"("support_skill_effect_value":0,"enemies":[{"enemy_id":9,"num":2,"rank":40,"attribute":1,)"
                R"("current_hp":300,"max_hp":1000,"atk":90,"agi":40,"attack":[],"special_skill":null}]})",
            Start{ROW, std::vector<Start::AllyPostResponse>{ally}, 0,
                  std::vector<Start::EnemyPostResponse>{enemy}}),
        // The row travels under the camel-case "outbreakBattle" and the passive skills under "passive_skill".
        Golden(
            R"({"outbreak_battle":{"hash_key":"x"},"allies":[{"passive_skills":[{}]}]})",
            Start{{}, std::vector<Start::AllyPostResponse>{{}}, 0, std::nullopt},
            R"({"outbreakBattle":{"event_id":0,"hash_key":null,"battle_id":0,"attribute":0,)"
            R"("expire_at":"0001-01-01 00:00:00","rank":0,"is_rejected":0,"is_cleared":0},)"
            R"("allies":[{"fighter_id":0,"rank":0,"attribute":0,"card_id":0,"card_graphic":0,"awakening":0,)"
            R"("hp":0,"atk":0,"agi":0,"attack":null,"passive_skill":null,"special_skill":{"special_skill_id":0,)"
            R"("effect_area":0,"effect_value":0}}],"support_skill_effect_value":0,"enemies":null})"),
        Golden(R"({"bp":7,"outbreakBattle":)" + row +
                   R"(,"fighterTeamNum":2,"fighters":[{"fighter":{"fighter_id":101,"total_exp":12345,)"
                   R"("total_favorite_point":30},"card":{"card_uid":4000000001,"card_id":1001,"rank":10,)"
                   R"("awakening":0,"limit_break":0,"card_graphic":0,"status":0,"is_lock":0,)"
                   R"("create_at":"2019-10-31 04:05:06"}}],"enemies":[{"enemy_id":9,"num":2,"rank":40,)"
                   R"("attribute":1,"current_hp":300,"max_hp":1000,"atk":90,"agi":40}]})",
               Current{7, ROW, 2,
                       std::vector<Current::FighterGetRequest>{
                           {{101, 12345, 30},
                            {4'000'000'001LL, 1001, 10, 0, 0, 0, 0, 0, DateTime(2019, 10, 31, 4, 5, 6)}}},
                       std::vector<Current::EnemieGetRequest>{{9, 2, 40, 1, 300, 1000, 90, 40}}}),
        Golden(
            R"({"fighter_team_num":2,"fighterTeamNum":3})", Current{0, {}, 3, std::nullopt, std::nullopt},
            R"({"bp":0,"outbreakBattle":{"event_id":0,"hash_key":null,"battle_id":0,"attribute":0,)"
            R"("expire_at":"0001-01-01 00:00:00","rank":0,"is_rejected":0,"is_cleared":0},"fighterTeamNum":3,)"
            R"("fighters":null,"enemies":null})"),
        Golden(
            R"({"action_point":{"ap":{"recovery_time":1,"overflow":2,"max_point":3},)"
            R"("bp":{"recovery_time":4,"overflow":5,"max_point":6}},)"
            R"("user":{"exp_before":100,"exp_total":200,"exp_change":90,"exp_bonus":10},)"
            R"("fighters":[{"fighter_id":101,"exp_before":1,"exp_total":2,"exp_change":3,"exp_bonus":4,)"
            R"("favorite_total":50,"favorite_change":6,"favorite_bonus":7}],"stories":[{"story_id":50001}],)"
            R"("rewards":[{"reward_type":5,"reward_id":9,"reward_quantity":5,"reward_bonus":1}],)"
            R"("is_item_overflow":1,"is_card_overflow":2,"event_point":{"point_change":300,"point_bonus":30,)"
            R"("total_point":1500,"event_point_reward_ids":[7001,7002]}})",
            Finish{{{1, 2, 3}, {4, 5, 6}},
                   {100, 200, 90, 10},
                   std::vector<Finish::FighterPostResponse>{{101, 1, 2, 3, 4, 50, 6, 7}},
                   std::vector<Finish::StoryPostResponse>{{50001}},
                   std::vector<Finish::RewardPostResponse>{{5, 9, 5, 1}},
                   1,
                   2,
                   {300, 30, 1500, std::vector<std::int32_t>{7001, 7002}}}),
        // Without "event_point" the points are 0 and the reward id list absent; the granted number
        // travels as "reward_quantity".
        Golden(
            R"({"rewards":[{"reward_change":5}]})",
            Finish{{}, {}, std::nullopt, std::nullopt, std::vector<Finish::RewardPostResponse>{{}}, 0, 0, {}},
            R"({"action_point":{"ap":{"recovery_time":0,"overflow":0,"max_point":0},)"
            R"("bp":{"recovery_time":0,"overflow":0,"max_point":0}},)"
            R"("user":{"exp_before":0,"exp_total":0,"exp_change":0,"exp_bonus":0},"fighters":null,)"
            R"("stories":null,"rewards":[{"reward_type":0,"reward_id":0,"reward_quantity":0,"reward_bonus":0}],)"
            R"("is_item_overflow":0,"is_card_overflow":0,"event_point":{"point_change":0,"point_bonus":0,)"
            R"("total_point":0,"event_point_reward_ids":null}})"),
        Golden(R"({"bp":{"recovery_time":1572494706000,"overflow":0,"max_point":10}})",
               OutbreakBattleRetirePostResponse{{1572494706000LL, 0, 10}}),
        Golden(R"({"outbreakBattle":)" + row + "}", OutbreakBattleCancelPostResponse{ROW}),
    });
}

// A missing nested record is filled with defaults, but an explicit null for the same key is an
// error. The cases below depend on that difference.
TEST(OutbreakBattleMessages, RecordsThatNullOrANumberCannotStandFor) {
    // "bp" is a gauge object in the retire reply and a plain number in the current reply.
    EXPECT_THROW(JsonSerializer::Deserialize<OutbreakBattleRetirePostResponse>(R"({"bp":3})"),
                 Platform::Json::ParseException);
    // The reverse mix-up: the current reply expects a number and is given the gauge object.
    EXPECT_THROW(JsonSerializer::Deserialize<Current>(R"({"bp":{"max_point":10}})"),
                 Platform::Json::ParseException);

    // An ally's special skill may not be null, although an enemy's may. The last body is a bare
    // null in place of the whole reply, which fails in the same way as a null record inside it.
    for (const char* body : {R"({"allies":[{"special_skill":null}]})", R"({"outbreakBattle":null})",
                             R"({"enemies":[null]})", "null"}) {
        EXPECT_THROW(JsonSerializer::Deserialize<Start>(body), Platform::InvalidOperationException) << body;
    }
    // Three nested records of the finish reply are tried with null, then a null entry in a list.
    // Leaving "event_point" out would be accepted and read as zeros.
    for (const char* body : {R"({"user":null})", R"({"event_point":null})", R"({"action_point":null})",
                             R"({"stories":[null]})"}) {
        EXPECT_THROW(JsonSerializer::Deserialize<Finish>(body), Platform::InvalidOperationException) << body;
    }
    // The null card sits inside a fighter entry, so the error has to travel out through the list
    // and the reply.
    for (const char* body : {R"({"fighters":[{"card":null}]})", R"({"outbreakBattle":null})"}) {
        EXPECT_THROW(JsonSerializer::Deserialize<Current>(body), Platform::InvalidOperationException) << body;
    }
    // Null raises a different exception here than the number 3 did above: the gauge is missing,
    // not of the wrong kind.
    EXPECT_THROW(JsonSerializer::Deserialize<OutbreakBattleRetirePostResponse>(R"({"bp":null})"),
                 Platform::InvalidOperationException);
    // The battle row is the one member of the cancel reply, and it is still required to be an
    // object when its key is given.
    EXPECT_THROW(JsonSerializer::Deserialize<OutbreakBattleCancelPostResponse>(R"({"outbreakBattle":null})"),
                 Platform::InvalidOperationException);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking::API::Protocol::OutbreakBattle
