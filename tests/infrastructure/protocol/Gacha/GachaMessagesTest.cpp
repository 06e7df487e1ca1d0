#include <gtest/gtest.h>

#include "infrastructure/protocol/Gacha/GachaFormatters.h"
#include "infrastructure/protocol/JsonSerializer.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "tests/infrastructure/protocol/GoldenWire.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Gacha {
namespace {

using Platform::DateTime;
using Testing::ExpectGolden;
using Testing::Golden;

TEST(GachaMessages, GoldenBodies) {
    ExpectGolden({
        Golden(R"({"gacha_id":5})", GachaDrawPostRequest{5}),
        Golden(R"({"item_id":900,"card_id":1001})", GachaDrawselectPostRequest{900, 1001}),
        Golden(
            R"({"gacha_step_ups":[{"gacha_category_id":2,"current_step_count":3,"current_step_loop_count":1}],)"
            R"("gacha_histories":[{"gacha_id":7,"drawn_count":4,"last_drawn_at":"2019-10-31 04:00:00"}]})",
            GachaListGetResponse{
                std::vector<GachaListGetResponse::GachaStepUp>{{2, 3, 1}},
                std::vector<GachaListGetResponse::GachaHistory>{{7, 4, DateTime(2019, 10, 31, 4, 0, 0)}}}),
        Golden(R"({"gacha_step_ups":null,"gacha_histories":[]})",
               GachaListGetResponse{std::nullopt, std::vector<GachaListGetResponse::GachaHistory>{}}),
        Golden(R"({"cards":[{"card_id":1001,"is_new":1},{"card_id":1002,"is_new":0}],)"
               R"("rewards":[{"reward_type":3,"reward_id":50,"reward_quantity":2}],"is_overflow":1})",
               GachaDrawPostResponse{std::vector<GachaDrawPostResponse::Card>{{1001, 1}, {1002, 0}},
                                     std::vector<Row::RewardRow>{{3, 50, 2}}, 1}),
        Golden(R"({"is_overflow":0})", GachaDrawPostResponse{},
               R"({"cards":null,"rewards":null,"is_overflow":0})"),
        Golden(R"({"card":{"card_id":1001,"is_new":1},"item":{"item_id":900,"quantity":0},"is_overflow":0})",
               GachaDrawselectPostResponse{{1001, 1}, {900, 0}, 0}),
        Golden(R"({"is_overflow":1,"card":{"is_new":1}})", GachaDrawselectPostResponse{{0, 1}, {}, 1},
               R"({"card":{"card_id":0,"is_new":1},"item":{"item_id":0,"quantity":0},"is_overflow":1})"),
    });
}

TEST(GachaMessages, NullCardOrItemFailsTheSelectReply) {
    for (const char* body : {R"({"card":null})", R"({"item":null})", "null"}) {
        EXPECT_THROW(JsonSerializer::Deserialize<GachaDrawselectPostResponse>(body),
                     Platform::InvalidOperationException)
            << body;
    }
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Gacha
