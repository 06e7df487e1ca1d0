#include <gtest/gtest.h>

#include <vector>

#include "infrastructure/protocol/Fighter/FighterFormatters.h"
#include "infrastructure/protocol/JsonSerializer.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "tests/infrastructure/protocol/GoldenWire.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Fighter {
namespace {

using Platform::DateTime;
using Testing::ExpectGolden;
using Testing::Golden;

using Listed = FighterListGetResponse::FighterGetResponse;
using Tap = FighterInteractionTapPostResponse;
using Voice = FighterVoiceGetResponse::ActivateGetResponse;

TEST(FighterMessages, BothRequestsAreTheFighterIdAlone) {
    EXPECT_EQ(JsonSerializer::Serialize(FighterFavoritePostRequest{101}), R"({"fighter_id":101})");
    EXPECT_EQ(JsonSerializer::Serialize(FighterInteractionTapPostRequest{101}), R"({"fighter_id":101})");
}

TEST(FighterMessages, DecodeTable) {
    const DateTime at(2019, 10, 31, 4, 5, 6);
    ExpectGolden({
        Golden(R"({"fighters":[{"fighter_id":101,"total_exp":6000000000,"total_favorite_point":35}]})",
               FighterListGetResponse{std::vector<Listed>{{101, 6'000'000'000LL, 35}}}),
        // The friendship points travel as "total_favorite_point".
        Golden(R"({"fighters":[{"fighter_id":102,"favorite_point":35}]})",
               FighterListGetResponse{std::vector<Listed>{{102, 0, 0}}},
               R"({"fighters":[{"fighter_id":102,"total_exp":0,"total_favorite_point":0}]})"),
        Golden(R"({"fighter_id":105})", FighterFavoriteGetResponse{105}),
        Golden(R"({"fighter_id":105})", FighterFavoritePostResponse{105}),
        Golden(R"({"fighter_id":0})", FighterFavoriteRemovePostResponse{0}),
        Golden(R"({"fighter":{"fighter_id":101,"total_exp":10,"total_favorite_point":2}})",
               FighterGrowthGetResponse{{101, 10, 2}}),
        Golden(R"({"interaction_tap_time":[{"tap_at":"2019-10-31 04:05:06"}],)"
               R"("fighter":{"fighter_id":101,"favorite_point_total":40,"favorite_point_change":5}})",
               Tap{std::vector<Tap::InteractionTapTimePostResponse>{{at}}, {101, 40, 5}}),
        // The tap times travel under the singular "interaction_tap_time".
        Golden(R"({"interaction_tap_times":[{"tap_at":"2019-10-31 04:05:06"}]})", Tap{std::nullopt, {}},
               R"({"interaction_tap_time":null,"fighter":{"fighter_id":0,"favorite_point_total":0,)"
               R"("favorite_point_change":0}})"),
        Golden(R"({"activates":[{"voice_id":9001,"create_at":"2019-10-31 04:05:06","finish_at":null},)"
               R"({"voice_id":9002,"create_at":"2019-10-31 04:05:06","finish_at":"2020-01-02 03:04:05"}]})",
               FighterVoiceGetResponse{
                   std::vector<Voice>{{9001, at, std::nullopt}, {9002, at, DateTime(2020, 1, 2, 3, 4, 5)}}}),
    });
}

TEST(FighterMessages, NullInPlaceOfTheTappedFighterFailsTheReply) {
    EXPECT_THROW(JsonSerializer::Deserialize<Tap>(R"({"fighter":null})"),
                 Platform::InvalidOperationException);
    EXPECT_THROW(JsonSerializer::Deserialize<FighterGrowthGetResponse>(R"({"fighter":null})"),
                 Platform::InvalidOperationException);
    EXPECT_THROW(
        JsonSerializer::Deserialize<FighterVoiceGetResponse>(R"({"activates":[{"create_at":null}]})"),
        Platform::FormatException);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Fighter
