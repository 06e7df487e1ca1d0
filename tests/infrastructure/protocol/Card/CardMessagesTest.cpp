/*
 * Pins the JSON text of the card messages: levelling, limit break, awakening, locking, sale and
 * graphic. Golden rows pair a text with its message, and a third text gives the form written back
 * when keys were missing. One sample card is shared as text and as values by several replies, so
 * both must change together. The last test covers nulls where a nested card or item is required.
 */
#include <gtest/gtest.h>

#include <vector>

#include "infrastructure/protocol/Card/CardFormatters.h"
#include "infrastructure/protocol/JsonSerializer.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "tests/infrastructure/protocol/GoldenWire.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Card {
namespace {

using Platform::DateTime;
using Testing::ExpectGolden;
using Testing::Golden;

// Larger than a signed 32-bit number can hold (2147483647). A uid cut to 32 bits on the way would
// come back as -294967295 and fail the rows that use it.
constexpr std::int64_t WIDE_UID = 4'000'000'001LL;

TEST(CardMessages, GoldenRequests) {
    // The material card has the next uid, 4000000002, so a swap of the two keys would show. The
    // lock state travels as the number 1 or 0, not as true or false.
    ExpectGolden({
        Golden(R"({"card_uid":4000000001,"rank":50})", CardLevelUpPostRequest{WIDE_UID, 50}),
        Golden(R"({"card_uid":4000000001})", CardLimitBreakPostRequest{WIDE_UID}),
        Golden(R"({"card_uid":4000000001,"material_card_uid":4000000002})",
               CardAwakeByCardPostRequest{WIDE_UID, WIDE_UID + 1}),
        Golden(R"({"card_uid":4000000001})", CardAwakeByItemPostRequest{WIDE_UID}),
        Golden(R"({"card_uid":4000000001,"is_lock":1})", CardLockPostRequest{WIDE_UID, 1}),
        Golden(R"({"card_uid":7,"is_lock":0})", CardLockPostRequest{7, 0}),
        Golden(R"({"card_uids":[4000000001,3]})",
               CardSalePostRequest{std::vector<std::int64_t>{WIDE_UID, 3}}),
        Golden(R"({"card_uid":7,"card_graphic":1})", CardGraphicPostRequest{7, 1}),
    });
}

TEST(CardMessages, DecodeTable) {
    // The date in the sample card's create_at; the two have to stay equal.
    const DateTime at(2019, 10, 31, 4, 5, 6);
    // Keys stand in the order in which a card is written, because the text is also compared as
    // output. The matching values further down are {WIDE_UID, 1001, 60, 2, 1, 1, 0, 0, at}.
    const char* const cardJson =
        R"({"card_uid":4000000001,"card_id":1001,"rank":60,"awakening":2,"limit_break":1,"card_graphic":1,)"
        R"("status":0,"is_lock":0,"create_at":"2019-10-31 04:05:06"})";
    // A std::string is needed for the joins below: + does not work between a literal and a char
    // pointer.
    const std::string card = cardJson;
    using Zero = CardLimitBreakPostResponse::CardPostResponse;

    // Nested records held by value read as zeros when their key is missing: {"card_uid":3} gives
    // an item of three zeros, and a missing card also gets the date 0001-01-01 00:00:00. Lists
    // behave differently: "items":[] stays an empty list, while a missing activate_story is unset
    // and is written as null. In the sale reply the three items have different ids, so an item
    // under the wrong key would show.
    ExpectGolden({
        Golden(R"({"cards":[)" + card + "]}",
               CardListGetResponse{std::vector<Row::RCardInfoRow>{{WIDE_UID, 1001, 60, 2, 1, 1, 0, 0, at}}}),
        Golden(R"({"card_uid":4000000001,"from_rank":10,"to_rank":20,"item":{"item_id":1,"use_quantity":300,)"
               R"("total_quantity":900}})",
               CardLevelUpPostResponse{WIDE_UID, 10, 20, {1, 300, 900}}),
        // Without "item" the fight-star balance reads 0.
        Golden(
            R"({"card_uid":3})", CardLevelUpPostResponse{3, 0, 0, {}},
            R"({"card_uid":3,"from_rank":0,"to_rank":0,"item":{"item_id":0,"use_quantity":0,"total_quantity":0}})"),
        Golden(
            R"({"card":)" + card +
                R"(,"items":[{"item_id":50,"quantity":1,"total_quantity":4}],"activate_story":[30001,30002]})",
            CardLimitBreakPostResponse{{WIDE_UID, 1001, 60, 2, 1, 1, 0, 0, at},
                                       std::vector<CardLimitBreakPostResponse::ItemPostResponse>{{50, 1, 4}},
                                       std::vector<std::int32_t>{30001, 30002}}),
        // Without "card" the card is all zero.
        Golden(
            R"({"items":[]})",
            CardLimitBreakPostResponse{Zero{}, std::vector<CardLimitBreakPostResponse::ItemPostResponse>{},
                                       std::nullopt},
            R"({"card":{"card_uid":0,"card_id":0,"rank":0,"awakening":0,"limit_break":0,"card_graphic":0,)"
            R"("status":0,"is_lock":0,"create_at":"0001-01-01 00:00:00"},"items":[],"activate_story":null})"),
        Golden(R"({"card":)" + card + R"(,"material_card":)" + card + "}",
               CardAwakeByCardPostResponse{{WIDE_UID, 1001, 60, 2, 1, 1, 0, 0, at},
                                           {WIDE_UID, 1001, 60, 2, 1, 1, 0, 0, at}}),
        Golden(R"({"card":)" + card + R"(,"items":[{"item_id":60,"quantity":2,"total_quantity":0}]})",
               CardAwakeByItemPostResponse{
                   {WIDE_UID, 1001, 60, 2, 1, 1, 0, 0, at},
                   std::vector<CardAwakeByItemPostResponse::ItemPostResponse>{{60, 2, 0}}}),
        Golden(R"({"card_uid":4000000001,"is_lock":1})", CardLockPostResponse{WIDE_UID, 1}),
        Golden(R"({"fight_star":{"item_id":1,"quantity":3,"total_quantity":10},)"
               R"("sr_trophy":{"item_id":2,"quantity":0,"total_quantity":5},)"
               R"("ssr_trophy":{"item_id":3,"quantity":1,"total_quantity":1},"is_item_overflow":2})",
               CardSalePostResponse{{1, 3, 10}, {2, 0, 5}, {3, 1, 1}, 2}),
        Golden(R"({"card_uid":7,"card_graphic":0})", CardGraphicPostResponse{7, 0}),
    });
}

TEST(CardMessages, NullInPlaceOfANestedCardOrItemFailsTheReply) {
    // A missing card gives zeros, as in the table above, but an explicit null must throw.
    // Otherwise a broken reply would pass for a card with uid 0.
    EXPECT_THROW(JsonSerializer::Deserialize<CardLimitBreakPostResponse>(R"({"card":null})"),
                 Platform::InvalidOperationException);
    // The list may be left out, but an entry in it has to be a record.
    EXPECT_THROW(JsonSerializer::Deserialize<CardLimitBreakPostResponse>(R"({"items":[null]})"),
                 Platform::InvalidOperationException);
    EXPECT_THROW(JsonSerializer::Deserialize<CardAwakeByCardPostResponse>(R"({"material_card":null})"),
                 Platform::InvalidOperationException);
    EXPECT_THROW(JsonSerializer::Deserialize<CardLevelUpPostResponse>(R"({"item":null})"),
                 Platform::InvalidOperationException);
    // Each of the three sale items is a record of its own, so each key is tried alone; one shared
    // body would stop at the first null and say nothing about the others.
    for (const char* body : {R"({"fight_star":null})", R"({"sr_trophy":null})", R"({"ssr_trophy":null})"}) {
        EXPECT_THROW(JsonSerializer::Deserialize<CardSalePostResponse>(body),
                     Platform::InvalidOperationException)
            << body;
    }
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Card
