/*
 * Pins down the JSON of a training run: the start, save, retire and finish requests, and the
 * replies for listing, starting, resuming and ending one. The decode table builds its long texts
 * from shared fragments for the gauges and the reward steps, so the replies that contain them are
 * held to the same shape. The last test separates two kinds of bad input: a number where a record
 * belongs is a parse error, while a null there is an invalid operation.
 */
#include <gtest/gtest.h>

#include <vector>

#include "infrastructure/protocol/JsonSerializer.h"
#include "infrastructure/protocol/Training/TrainingFormatters.h"
#include "platform/core/Exceptions.h"
#include "platform/json/ParseException.h"
#include "tests/infrastructure/protocol/GoldenWire.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Training {
namespace {

using Testing::ExpectGolden;
using Testing::Golden;

using List = TrainingListGetResponse;
using Start = TrainingStartPostResponse;
using Resume = TrainingResumeGetResponse;
using Finish = TrainingFinishPostResponse;

// The messages share the same two fields but not their order, and the braces follow the keys:
// {"run1", 3} for save and retire, {3, "run1"} for finish. Reordering the members of one to match
// the others would change its text.
TEST(TrainingMessages, GoldenRequestsKeepTheirOwnKeyOrders) {
    // A hash key that is not set is still written, as null.
    ExpectGolden({
        Golden(R"({"training_id":3,"team_num":2})", TrainingStartPostRequest{3, 2}),
        Golden(R"({"hash_key":"run1","training_id":3})", TrainingSaveProgressPostRequest{"run1", 3}),
        Golden(R"({"hash_key":"run1","training_id":3})", TrainingRetirePostRequest{"run1", 3}),
        // The finish request alone puts the training id first.
        Golden(R"({"training_id":3,"hash_key":"run1"})", TrainingFinishPostRequest{3, "run1"}),
        Golden(R"({"hash_key":null,"training_id":3})", TrainingSaveProgressPostRequest{std::nullopt, 3}),
        Golden(R"({"training_id":3,"hash_key":null})", TrainingFinishPostRequest{3, std::nullopt}),
    });
}

TEST(TrainingMessages, DecodeTable) {
    // Both recovery times are far beyond the 32-bit range, so reading them into a narrower integer
    // would fail these rows. The two gauges differ in all three values, so ap and bp cannot be
    // mixed up unnoticed.
    const Row::ApRow ap{1572494706000LL, 5, 120};
    const Row::BpRow bp{1572494000000LL, 0, 10};
    // Two members without outer braces or outer commas. The rows that use it put a comma on both
    // sides, since other keys come before and after it.
    const char* const gauges = R"("ap":{"recovery_time":1572494706000,"overflow":5,"max_point":120},)"
                               R"("bp":{"recovery_time":1572494000000,"overflow":0,"max_point":10})";
    // This fragment closes the rewards list and then the reply object itself, so it can only stand
    // at the end of a text; a key added after rewards would need the last brace moved out of it.
    const char* const steps = R"("rewards":[{"sort_num":1,"drop_items":[{"stage_reward_lot_id":900}],)"
                              R"("drop_cards":[{"stage_reward_lot_id":901},{"stage_reward_lot_id":902}]},)"
                              R"({"sort_num":2,"drop_items":[],"drop_cards":null}]})";
    using StartStep = Start::RewardPostResponse;
    using ResumeStep = Resume::RewardPostResponse;
    // The second step has an empty item list and no card list, which must stay [] and null when
    // written again. The first has one item and two cards with different ids (900, then 901 and
    // 902), so order and kind both count.
    const std::vector<StartStep> startSteps{
        {1, std::vector<StartStep::DropItemPostResponse>{{900}},
         std::vector<StartStep::DropCardPostResponse>{{901}, {902}}},
        {2, std::vector<StartStep::DropItemPostResponse>{}, std::nullopt}};
    // The same values again, because the start and resume replies have step types of their own.
    // One JSON fragment has to decode into both.
    const std::vector<ResumeStep> resumeSteps{
        {1, std::vector<ResumeStep::DropItemPostResponse>{{900}},
         std::vector<ResumeStep::DropCardPostResponse>{{901}, {902}}},
        {2, std::vector<ResumeStep::DropItemPostResponse>{}, std::nullopt}};

    // A key the message does not know is skipped without an error. So a team with the other
    // reply's spelling keeps its team_num but loses its fighters: "entries" in the list reply
    // leaves entry null, and "entry" in the start reply leaves entries null. In the last row the
    // misspelled exp_totoal is skipped in the same way, which gives one fighter whose fields are
    // all zero, not an empty list. The event id -2 shows that the sign is kept, and
    // is_item_overflow 2 that the field is a number rather than true or false.
    ExpectGolden({
        Golden(R"({"training_list":[{"training_id":1,"clear_state":2,"training_type":0},)"
               R"({"training_id":2,"clear_state":3,"training_type":1}],"suspension_id":2,"trespassing_id":0,)"
               R"("default_team_num":1,"team_list":[{"team_num":1,"entry":[{"fighter_id":101}]}]})",
               List{std::vector<List::TrainingGetResponse>{{1, 2, 0}, {2, 3, 1}}, 2, 0, 1,
                    std::vector<List::TeamListGetResponse>{
                        {1, std::vector<List::TeamListGetResponse::EntryGetResponse>{{101}}}}}),
        // The list reply's team has "entry", the start and resume teams "entries".
        Golden(R"({"team_list":[{"team_num":1,"entries":[{"fighter_id":101}]}]})",
               List{std::nullopt, 0, 0, 0, std::vector<List::TeamListGetResponse>{{1, std::nullopt}}},
               R"({"training_list":null,"suspension_id":0,"trespassing_id":0,"default_team_num":0,)"
               R"("team_list":[{"team_num":1,"entry":null}]})"),
        Golden(std::string(R"({"hash_key":"run1","training_id":3,)") + gauges +
                   R"(,"team":{"team_num":2,"entries":[{"fighter_id":101},{"fighter_id":102}]},)" + steps,
               Start{"run1",
                     3,
                     ap,
                     bp,
                     {2, std::vector<Start::TeamPostResponse::EntryPostResponse>{{101}, {102}}},
                     startSteps}),
        Golden(R"({"team":{"team_num":2,"entry":[{"fighter_id":101}]}})",
               Start{std::nullopt, 0, {}, {}, {2, std::nullopt}, std::nullopt},
               R"({"hash_key":null,"training_id":0,"ap":{"recovery_time":0,"overflow":0,"max_point":0},)"
               R"("bp":{"recovery_time":0,"overflow":0,"max_point":0},"team":{"team_num":2,"entries":null},)"
               R"("rewards":null})"),
        Golden(R"({"hash_key":"run1","training_id":3,"training_number":4,"event_id":-2})",
               TrainingSaveProgressPostResponse{"run1", 3, 4, -2}),
        Golden(std::string(R"({"hash_key":"run0","training_id":3,"training_number":7,)") +
                   R"("team":{"team_num":1,"entries":[{"fighter_id":103}]},)" + steps,
               Resume{"run0",
                      3,
                      7,
                      {1, std::vector<Resume::TeamGetResponse::EntryGetResponse>{{103}}},
                      resumeSteps}),
        Golden(R"({"hash_key":"run1","training_id":3})", TrainingRetirePostResponse{"run1", 3}),
        Golden(
            std::string(R"({"training_id":3,"hash_key":"run1",)") +
                R"("user":{"exp_before":10,"exp_total":30,"exp_change":15,"exp_bonus":5},)" + gauges +
                R"(,"fighters":[{"fighter_id":101,"exp_before":1,"exp_total":9,"exp_change":6,"exp_bonus":2,)"
                R"("favorite_total":50,"favorite_change":4,"favorite_bonus":1}],"stories":[{"story_id":40001}],)"
                R"("rewards":[{"reward_type":3,"reward_id":101,"reward_quantity":1,"reward_bonus":0}],)"
                R"("is_item_overflow":2,"is_card_overflow":1})",
            Finish{3,
                   "run1",
                   {10, 30, 15, 5},
                   ap,
                   bp,
                   std::vector<Finish::FighterPostResponse>{{101, 1, 9, 6, 2, 50, 4, 1}},
                   std::vector<Finish::StoryPostResponse>{{40001}},
                   std::vector<Finish::RewardPostResponse>{{3, 101, 1, 0}},
                   2,
                   1}),
        // ExpTotoal travels as "exp_total"; the member's own spelling is not a key.
        Golden(R"({"fighters":[{"exp_totoal":9}],"user":{"exp_totoal":30}})",
               Finish{0,
                      std::nullopt,
                      {},
                      {},
                      {},
                      std::vector<Finish::FighterPostResponse>{{}},
                      std::nullopt,
                      std::nullopt,
                      0,
                      0},
               R"({"training_id":0,"hash_key":null,"user":{"exp_before":0,"exp_total":0,"exp_change":0,)"
               R"("exp_bonus":0},"ap":{"recovery_time":0,"overflow":0,"max_point":0},)"
               R"("bp":{"recovery_time":0,"overflow":0,"max_point":0},"fighters":[{"fighter_id":0,)"
               R"("exp_before":0,"exp_total":0,"exp_change":0,"exp_bonus":0,"favorite_total":0,)"
               R"("favorite_change":0,"favorite_bonus":0}],"stories":null,"rewards":null,)"
               R"("is_item_overflow":0,"is_card_overflow":0})"),
    });
}

// The exception type tells the cases apart. A plain number fails while the text is being parsed,
// whereas null is valid JSON that the formatter must refuse because the member has to be a record.
TEST(TrainingMessages, GaugesAndTeamsAreRecordsThatNullOrANumberCannotStandFor) {
    // The start and finish replies carry both gauges as objects, never as plain numbers.
    for (const char* body : {R"({"ap":120})", R"({"bp":3})"}) {
        // Start and finish are separate types, so both are tried with the same bodies.
        EXPECT_THROW(JsonSerializer::Deserialize<Start>(body), Platform::Json::ParseException) << body;
        EXPECT_THROW(JsonSerializer::Deserialize<Finish>(body), Platform::Json::ParseException) << body;
    }
    // Nulls for records held directly (ap, bp, team), for a step in the rewards list, and for an
    // item inside a step. A null in place of a step's whole drop_cards list is accepted, as the
    // table shows.
    for (const char* body : {R"({"ap":null})", R"({"bp":null})", R"({"team":null})", R"({"rewards":[null]})",
                             R"({"rewards":[{"drop_items":[null]}]})"}) {
        EXPECT_THROW(JsonSerializer::Deserialize<Start>(body), Platform::InvalidOperationException) << body;
    }
    // The finish reply has no team; its own records are the user's experience and the fighters,
    // next to the gauges.
    for (const char* body : {R"({"user":null})", R"({"ap":null})", R"({"fighters":[null]})"}) {
        EXPECT_THROW(JsonSerializer::Deserialize<Finish>(body), Platform::InvalidOperationException) << body;
    }
    // The resume reply carries no gauges in the table, so its team is the record tried here.
    EXPECT_THROW(JsonSerializer::Deserialize<Resume>(R"({"team":null})"),
                 Platform::InvalidOperationException);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Training
