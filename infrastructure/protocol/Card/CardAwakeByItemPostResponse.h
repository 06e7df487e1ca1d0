/*
 * Holds the awakened card together with a list of item records, and ties both to their JSON keys.
 * The outer JsonFields names the card and the list, while each nested record names its own keys.
 * Comparison nests the same way, the outer == relying on those of the card and the items.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Card {

// Reply of POST "/card/awakeByItem".
struct CardAwakeByItemPostResponse {
    // The awakened card.
    struct CardPostResponse {
        std::int64_t CardUid = 0;
        std::int32_t CardId = 0;
        std::int32_t Rank = 0;       // the card's level
        std::int32_t Awakening = 0;  // 0 to 3
        std::int32_t LimitBreak = 0;
        std::int32_t CardGraphic = 0;
        std::int32_t Status = 0;
        std::int32_t IsLock = 0;
        ::Platform::DateTime CreateAt;

        bool operator==(const CardPostResponse&) const = default;

        static constexpr auto JsonFields() {
            // The same nine keys as in CardAwakeByCardPostResponse::CardPostResponse, but the two
            // are unrelated types. A key changed here does not change there, and a value of one
            // cannot be assigned to the other.
            return std::tuple{::Platform::Json::Field{"card_uid", &CardPostResponse::CardUid},
                              ::Platform::Json::Field{"card_id", &CardPostResponse::CardId},
                              ::Platform::Json::Field{"rank", &CardPostResponse::Rank},
                              ::Platform::Json::Field{"awakening", &CardPostResponse::Awakening},
                              ::Platform::Json::Field{"limit_break", &CardPostResponse::LimitBreak},
                              ::Platform::Json::Field{"card_graphic", &CardPostResponse::CardGraphic},
                              ::Platform::Json::Field{"status", &CardPostResponse::Status},
                              ::Platform::Json::Field{"is_lock", &CardPostResponse::IsLock},
                              ::Platform::Json::Field{"create_at", &CardPostResponse::CreateAt}};
        }
    };

    // One item of the awakening.
    struct ItemPostResponse {
        std::int32_t ItemId = 0;
        std::int32_t Quantity = 0;
        // An absolute count, not a change: if 10 were held before and this says 7, the new holding
        // is 7, not 17 or 3.
        std::int32_t TotalQuantity = 0;  // the holding after the operation

        bool operator==(const ItemPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"item_id", &ItemPostResponse::ItemId},
                              ::Platform::Json::Field{"quantity", &ItemPostResponse::Quantity},
                              ::Platform::Json::Field{"total_quantity", &ItemPostResponse::TotalQuantity}};
        }
    };

    CardPostResponse Card;
    // May hold no list at all, which is not equal to an empty one. Two lists are equal only if
    // their items also come in the same order.
    std::optional<std::vector<ItemPostResponse>> Items;

    bool operator==(const CardAwakeByItemPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"card", &CardAwakeByItemPostResponse::Card},
                          ::Platform::Json::Field{"items", &CardAwakeByItemPostResponse::Items}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Card
