/*
 * Pins the JSON of the shop messages, from the product list through reserving, cancelling and
 * granting a purchase to extending the card capacity. Keys are partly camel case and partly snake
 * case, and the tables show that one spelling does not stand in for the other. The grant reply is
 * the exception among the records here: reading it turns a missing or null reward list into an
 * empty one. The other tests mark the limits of that leniency and check that the default resolver
 * supplies the formatter meant for this reply.
 */
#include <gtest/gtest.h>

#include <vector>

#include "infrastructure/protocol/JsonSerializer.h"
#include "infrastructure/protocol/ResolverRegister.h"
#include "infrastructure/protocol/Shop/ShopFormatters.h"
#include "platform/core/Exceptions.h"
#include "platform/json/ParseException.h"
#include "tests/infrastructure/protocol/GoldenWire.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Shop {
namespace {

using Testing::ExpectGolden;
using Testing::Golden;

using Product = ShopProductItemsGetResponse::ProductInfosGetRequest;
using Purchase = ShopProductPerchasePostResponse;
using Extend = Purchase::ShopCardCapacityExtendPostResponse;
using Rewards = std::vector<Row::RewardRow>;

TEST(ShopMessages, GoldenBodies) {
    // Product ids are strings in the product list ("40") but numbers in the reserve messages (40).
    // "crystal" also has two shapes: free and paid for the capacity extension, totals and changes
    // for a purchase or a grant. ticketJson is a string that happens to contain JSON, so its
    // quotes are escaped on writing and its content is not parsed.
    ExpectGolden({
        Golden(
            R"({"productInfos":[{"productId":"40","platformProductId":"crystal_40","isAvailableToThisPlayer":true,)"
            R"("info":"x"},{"productId":"41","platformProductId":null,"isAvailableToThisPlayer":false,)"
            R"("info":null}]})",
            ShopProductItemsGetResponse{std::vector<Product>{{"40", "crystal_40", true, "x"},
                                                             {"41", std::nullopt, false, std::nullopt}}}),
        // Snake-case spellings of the camel-case keys are not the keys.
        Golden(
            R"({"product_infos":[],"productInfos":[{"product_id":"9","is_available_to_this_player":true}]})",
            ShopProductItemsGetResponse{std::vector<Product>{{}}},
            R"({"productInfos":[{"productId":null,"platformProductId":null,"isAvailableToThisPlayer":false,)"
            R"("info":null}]})"),
        Golden(R"({"unit_quantity":2})", Purchase::ShopCardCapacityExtendPostRequest{2}),
        Golden(R"({"card_capacity":320,"crystal":{"free":90,"paid":10}})", Extend{320, {90, 10}}),
        Golden(
            R"({"guid":"g-1","crystal":{"free_total":100,"free_change":0,"paid_total":60,"paid_change":60}})",
            Purchase{"g-1", {100, 0, 60, 60}}),
        Golden(R"({"crystal":{"free_total":100,"free_change":0,"paid_total":60,"paid_change":60},)"
               R"("rewards":[{"reward_type":1,"reward_id":6,"reward_quantity":3}]})",
               ShopProductGrantPostResponse{{100, 0, 60, 60}, Rewards{{1, 6, 3}}}),
        Golden(R"({"ticketJson":"{\"receipt\":\"r\"}"})", ShopProductGrantPostRequest{R"({"receipt":"r"})"}),
        Golden(R"({"shop_product_id":40})", ShopProductReservePostRequest{40}),
        Golden(R"({"shop_product_id":40,"guid":"g-1"})", ShopProductReservePostResponse{40, "g-1"}),
        Golden(R"({"guid":"g-1"})", ShopProductCancelPostRequest{"g-1"}),
        Golden(R"({"guid":null})", ShopProductCancelPostResponse{}),
    });
}

// The grant arrives after the purchase has been paid for: a grant without its list of further rewards
// grants none, and a grant without premium currency totals holds zeros.
TEST(ShopMessages, PaidGrantWithoutRewardsGrantsNone) {
    // In key order: free total 100, free change 0, paid total 60, paid change 60.
    const Purchase::CrystalPostResponse totals{100, 0, 60, 60};
    // The first row leaves "rewards" out and the second sends null. Both give an empty list,
    // written as [], so code that reads a grant meets the same value in either case.
    ExpectGolden({
        Golden(
            R"({"crystal":{"free_total":100,"free_change":0,"paid_total":60,"paid_change":60}})",
            ShopProductGrantPostResponse{totals, Rewards{}},
            R"({"crystal":{"free_total":100,"free_change":0,"paid_total":60,"paid_change":60},"rewards":[]})"),
        Golden(R"({"rewards":null})", ShopProductGrantPostResponse{{}, Rewards{}},
               R"({"crystal":{"free_total":0,"free_change":0,"paid_total":0,"paid_change":0},"rewards":[]})"),
    });
    // Only reading fills the list in; a record made here writes what it holds.
    EXPECT_EQ(
        JsonSerializer::Serialize(ShopProductGrantPostResponse{}),
        R"({"crystal":{"free_total":0,"free_change":0,"paid_total":0,"paid_change":0},"rewards":null})");

    // The empty list comes from the reading side, so the formatter has to be the one registered
    // for this type. The pointer cast gives null both for a different formatter class and for no
    // formatter at all, and either fails the check.
    const auto& resolver = ResolverRegister::DefaultResolver();
    EXPECT_NE(dynamic_cast<const Formatters::VRDA::Infrastructure::Networking::API::Protocol::Shop::
                               ShopProductGrantPostResponseFormatter*>(
                  resolver.GetFormatter<ShopProductGrantPostResponse>()),
              nullptr);
}

TEST(ShopMessages, MalformedRepliesFail) {
    EXPECT_THROW(JsonSerializer::Deserialize<ShopProductGrantPostResponse>("null"),
                 Platform::InvalidOperationException);
    // A missing "crystal" reads as zeros, but an explicit null is refused.
    EXPECT_THROW(JsonSerializer::Deserialize<ShopProductGrantPostResponse>(R"({"crystal":null})"),
                 Platform::InvalidOperationException);
    // A null list is tolerated, a null entry inside the list is not.
    EXPECT_THROW(JsonSerializer::Deserialize<ShopProductGrantPostResponse>(R"({"rewards":[null]})"),
                 Platform::InvalidOperationException);
    // The one boolean of the protocol is a JSON boolean, not a flag number.
    EXPECT_THROW(JsonSerializer::Deserialize<ShopProductItemsGetResponse>(
                     R"({"productInfos":[{"isAvailableToThisPlayer":1}]})"),
                 Platform::Json::ParseException);
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Shop
