/*
 * Answers a select draw with one card, one item holding and an overflow flag. Card and Item are
 * single objects held by value, matching a request that names one item and one card, whereas
 * GachaDrawPostResponse carries optional lists.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Gacha {

// Reply of POST "/gacha/drawSelect".
struct GachaDrawselectPostResponse {
    // Has the same members as GachaDrawPostResponse::Card but is a separate type, so a change to
    // one does not reach the other.
    struct CardPostResponse {
        std::int32_t CardId = 0;
        std::int32_t IsNew = 0;

        bool operator==(const CardPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"card_id", &CardPostResponse::CardId},
                              ::Platform::Json::Field{"is_new", &CardPostResponse::IsNew}};
        }
    };

    struct ItemPostResponse {
        std::int32_t ItemId = 0;
        std::int32_t Quantity = 0;

        bool operator==(const ItemPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"item_id", &ItemPostResponse::ItemId},
                              ::Platform::Json::Field{"quantity", &ItemPostResponse::Quantity}};
        }
    };

    CardPostResponse Card;
    ItemPostResponse Item;
    // Shares its key and integer type with the flag of GachaDrawPostResponse, where 1 reports
    // cards sent to the present box.
    std::int32_t IsOverflow = 0;

    bool operator==(const GachaDrawselectPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"card", &GachaDrawselectPostResponse::Card},
                          ::Platform::Json::Field{"item", &GachaDrawselectPostResponse::Item},
                          ::Platform::Json::Field{"is_overflow", &GachaDrawselectPostResponse::IsOverflow}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Gacha
