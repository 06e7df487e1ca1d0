#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Card {

// Reply of POST "/card/sale".
struct CardSalePostResponse {
    // One item gained by the sale; the holding before it is TotalQuantity - Quantity.
    struct ItemPostResponse {
        std::int32_t ItemId = 0;
        std::int32_t Quantity = 0;
        std::int32_t TotalQuantity = 0;  // the holding after the operation

        bool operator==(const ItemPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"item_id", &ItemPostResponse::ItemId},
                              ::Platform::Json::Field{"quantity", &ItemPostResponse::Quantity},
                              ::Platform::Json::Field{"total_quantity", &ItemPostResponse::TotalQuantity}};
        }
    };

    ItemPostResponse FightStar;
    ItemPostResponse SrTrophy;
    ItemPostResponse SsrTrophy;
    std::int32_t IsItemOverflow = 0;  // any number but 0 is an overflow

    bool operator==(const CardSalePostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"fight_star", &CardSalePostResponse::FightStar},
                          ::Platform::Json::Field{"sr_trophy", &CardSalePostResponse::SrTrophy},
                          ::Platform::Json::Field{"ssr_trophy", &CardSalePostResponse::SsrTrophy},
                          ::Platform::Json::Field{"is_item_overflow", &CardSalePostResponse::IsItemOverflow}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Card
