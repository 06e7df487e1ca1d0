/*
 * Checks how team line-ups travel in both directions. The first test passes slot lists through
 * TeamUpdateRequestFactory and compares the serialized text, which shows which slots are sent and
 * which are dropped. The table then decodes the team list, the support cards and the update
 * replies, including short texts whose missing parts take default values. The last test makes sure
 * that a null where a team record belongs fails the whole list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "infrastructure/protocol/JsonSerializer.h"
#include "infrastructure/protocol/Team/TeamFormatters.h"
#include "infrastructure/protocol/Team/TeamUpdateRequestFactory.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "tests/infrastructure/protocol/GoldenWire.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Team {
namespace {

using Platform::DateTime;
using Testing::ExpectGolden;
using Testing::Golden;

using BattleSlot = TeamUpdateBattlePostRequest::EntryPostResponse;
using TrainingSlot = TeamUpdateTrainingPostRequest::EntryPostResponse;
using FavoriteSlot = TeamUpdateFavoritePostRequest::EntryPostResponse;
using List = TeamListGetResponse;
using FightTeam = List::BattleGetResponse::TeamGetResponse;
using FavoriteTeam = List::FavoriteGetResponse::TeamGetResponse;

// The entries carry no slot number, so the text keeps the order of the filled slots but not their
// positions: slots one and three filled gives two neighbouring entries, the same as slots one and
// two would.
TEST(TeamMessages, UpdatesSendTheFilledSlotsInSlotOrder) {
    // For a battle team the fighter decides whether a slot is sent. The second slot has none and
    // is dropped; the third has a fighter without a card and is sent with card_uid null.
    const std::vector<BattleSlot> fight{{101, 5001}, {std::nullopt, std::nullopt}, {102, std::nullopt}};
    EXPECT_EQ(JsonSerializer::Serialize(TeamUpdateRequestFactory::CreateBattle(2, fight)),
              R"({"category":"battle","team_num":2,"entry":[{"fighter_id":101,"card_uid":5001},)"
              R"({"fighter_id":102,"card_uid":null}]})");

    // A card left in a slot without a fighter goes with the slot.
    const std::vector<BattleSlot> cardOnly{{std::nullopt, 5002}, {std::nullopt, std::nullopt}, {103, 5003}};
    EXPECT_EQ(JsonSerializer::Serialize(TeamUpdateRequestFactory::CreateBattle(4, cardOnly)),
              R"({"category":"battle","team_num":4,"entry":[{"fighter_id":103,"card_uid":5003}]})");

    // Three slots with nothing in them. The update is still built, and its entry is an empty list
    // rather than null.
    const std::vector<TrainingSlot> noFighter(3);
    EXPECT_EQ(JsonSerializer::Serialize(TeamUpdateRequestFactory::CreateTraining(1, noFighter)),
              R"({"category":"training","team_num":1,"entry":[]})");
    // With just the third slot filled, the request holds one entry for fighter 104 and no
    // placeholders for the two empty slots before it.
    const std::vector<TrainingSlot> third{{std::nullopt}, {std::nullopt}, {104}};
    EXPECT_EQ(JsonSerializer::Serialize(TeamUpdateRequestFactory::CreateTraining(3, third)),
              R"({"category":"training","team_num":3,"entry":[{"fighter_id":104}]})");

    // Favorite slots hold cards instead of fighters. A card_graphic of 0 is an ordinary value and
    // is sent, as card 7002 shows; the slot dropped here has no card at all. CreateFavorite takes
    // no team number, and the request goes out with team_num 1.
    const std::vector<FavoriteSlot> favorite{{7001, 1}, {std::nullopt, std::nullopt}, {7002, 0}};
    EXPECT_EQ(JsonSerializer::Serialize(TeamUpdateRequestFactory::CreateFavorite(favorite)),
              R"({"category":"favorite","team_num":1,"entry":[{"card_uid":7001,"card_graphic":1},)"
              R"({"card_uid":7002,"card_graphic":0}]})");
}

// Mind the order of the braces: an entry of the list reply is card first, {5001, 101}, while a
// battle update entry is fighter first, {101, 5001}. Both follow the key order of their own
// message.
TEST(TeamMessages, DecodeTable) {
    const DateTime at(2019, 10, 31, 4, 5, 6);
    // The battle entries cover a full slot, a fighter without a card and a card without a fighter.
    // The list reply keeps that last one, although the update request would drop it. In the
    // shortened text, card_uid 4000000000 is above 2147483647, so it has to be read as 64 bits,
    // and the missing training and favorite sections become records with default_team_num 0 and
    // teams null.
    ExpectGolden({
        Golden(
            R"({"battle":{"default_team_num":2,"teams":[{"team_num":1,"entry":[{"card_uid":5001,"fighter_id":101},)"
            R"({"card_uid":null,"fighter_id":102},{"card_uid":5003,"fighter_id":null}]}]},)"
            R"("training":{"default_team_num":1,"teams":[{"team_num":1,"entry":[{"fighter_id":101},)"
            R"({"fighter_id":null}]}]},)"
            R"("favorite":{"default_team_num":1,"teams":[{"team_num":1,"entry":[{"card_uid":7001,)"
            R"("card_graphic":2},{"card_uid":7002,"card_graphic":null}]}]}})",
            List{{2, std::vector<FightTeam>{{1,
                                             std::vector<FightTeam::EntryGetResponse>{
                                                 {5001, 101}, {std::nullopt, 102}, {5003, std::nullopt}}}}},
                 {1,
                  std::vector<List::Trainings::TeamGetResponse>{
                      {1, std::vector<List::Trainings::TeamGetResponse::EntryGetResponse>{{101},
                                                                                          {std::nullopt}}}}},
                 {1,
                  std::vector<FavoriteTeam>{
                      {1, std::vector<FavoriteTeam::EntryGetResponse>{{7001, 2}, {7002, std::nullopt}}}}}}),
        // Entry keys read in either order; a team may come with fewer than three entries.
        Golden(R"({"battle":{"teams":[{"entry":[{"fighter_id":101,"card_uid":4000000000}],"team_num":1}]}})",
               List{{0, std::vector<FightTeam>{{1, std::vector<FightTeam::EntryGetResponse>{{4000000000LL,
                                                                                             101}}}}},
                    {},
                    {}},
               R"({"battle":{"default_team_num":0,"teams":[{"team_num":1,"entry":[{"card_uid":4000000000,)"
               R"("fighter_id":101}]}]},"training":{"default_team_num":0,"teams":null},)"
               R"("favorite":{"default_team_num":0,"teams":null}})"),
        Golden(R"({"cards":[{"card_uid":5001,"card_id":1001,"rank":10,"awakening":1,"limit_break":0,)"
               R"("card_graphic":0,"status":0,"is_lock":1,"create_at":"2019-10-31 04:05:06"}]})",
               TeamSupportGetResponse{std::vector<Row::RCardInfoRow>{{5001, 1001, 10, 1, 0, 0, 0, 1, at}}}),
        Golden(R"({"category":"battle","team_num":2,"entry":[{"fighter_id":101,"card_uid":null}]})",
               TeamUpdateBattlePostResponse{
                   "battle", 2,
                   std::vector<TeamUpdateBattlePostResponse::EntryPostResponse>{{101, std::nullopt}}}),
        Golden(R"({"category":"training","team_num":1,"entry":[]})",
               TeamUpdateTrainingPostResponse{
                   "training", 1, std::vector<TeamUpdateTrainingPostResponse::EntryPostResponse>{}}),
        Golden(R"({"category":"favorite","team_num":1,"entry":[{"card_uid":7001,"card_graphic":1}]})",
               TeamUpdateFavoritePostResponse{
                   "favorite", 1, std::vector<TeamUpdateFavoritePostResponse::EntryPostResponse>{{7001, 1}}}),
    });
}

// A section left out of the reply is filled with defaults, as the table shows, but a section that
// is present as null throws.
TEST(TeamMessages, NullInPlaceOfATeamRecordFailsTheList) {
    // The bodies put the null at three depths: a whole section, a team inside teams, and an entry
    // inside a team. A failure at the deepest level must also reach the caller and not leave a gap
    // in the list.
    for (const char* body :
         {R"({"battle":null})", R"({"training":null})", R"({"favorite":null})",
          R"({"battle":{"teams":[null]}})", R"({"favorite":{"teams":[{"entry":[null]}]}})"}) {
        // The body is added to the message because the same check runs for five texts, and a
        // failure would otherwise not tell which one was accepted.
        EXPECT_THROW(JsonSerializer::Deserialize<List>(body), Platform::InvalidOperationException) << body;
    }
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Team
