#include <gtest/gtest.h>

#include <vector>

#include "infrastructure/protocol/Item/ItemFormatters.h"
#include "infrastructure/protocol/JsonSerializer.h"
#include "platform/core/Exceptions.h"
#include "tests/infrastructure/protocol/GoldenWire.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Item {
namespace {

using Testing::ExpectGolden;
using Testing::Golden;

using Improvers = CardAbilityImproverListGetResponse;

TEST(ItemMessages, GoldenBodies) {
    ExpectGolden({
        Golden(R"({"item_id":10})", UseRecoveryItemPostRequest{10}),
        Golden(R"({"items":[{"item_id":1,"quantity":3},{"item_id":1,"quantity":2}]})",
               ItemListGetResponse{std::vector<ItemListGetResponse::ItemGetResponse>{{1, 3}, {1, 2}}}),
        Golden(R"({"items":null})", ItemListGetResponse{}),
        Golden(R"({"fight_star":{"item_id":1,"quantity":500},"trophy":{"sr":{"item_id":2,"quantity":3},)"
               R"("ssr":{"item_id":3,"quantity":1}},"dumbbell":{"strike":{"item_id":11,"quantity":1},)"
               R"("technical":{"item_id":12,"quantity":2},"vital":{"item_id":13,"quantity":3},)"
               R"("brave":{"item_id":14,"quantity":4}}})",
               Improvers{{1, 500}, {{2, 3}, {3, 1}}, {{11, 1}, {12, 2}, {13, 3}, {14, 4}}}),
        // An empty dumbbell object holds four empty items.
        Golden(R"({"fight_star":{"item_id":1,"quantity":5},"dumbbell":{}})", Improvers{{1, 5}, {}, {}},
               R"({"fight_star":{"item_id":1,"quantity":5},"trophy":{"sr":{"item_id":0,"quantity":0},)"
               R"("ssr":{"item_id":0,"quantity":0}},"dumbbell":{"strike":{"item_id":0,"quantity":0},)"
               R"("technical":{"item_id":0,"quantity":0},"vital":{"item_id":0,"quantity":0},)"
               R"("brave":{"item_id":0,"quantity":0}}})"),
        Golden(R"({"item":{"item_id":10,"total_quantity":4},"target":"ap","result":100})",
               UseRecoveryItemPostResponse{{10, 4}, "ap", 100}),
    });
}

TEST(ItemMessages, NullNestedItemFailsTheReply) {
    for (const char* body :
         {R"({"fight_star":null})", R"({"trophy":{"ssr":null}})", R"({"dumbbell":{"brave":null}})"}) {
        EXPECT_THROW(JsonSerializer::Deserialize<Improvers>(body), Platform::InvalidOperationException)
            << body;
    }
    EXPECT_THROW(JsonSerializer::Deserialize<UseRecoveryItemPostResponse>(R"({"item":null})"),
                 Platform::InvalidOperationException);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Item
