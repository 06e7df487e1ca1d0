/*
 * Describes a reply in two levels: an outer record with the card and its ranks, and a nested one
 * for the item, each with its own key list. The outer list names the item as a single field, so a
 * new item key belongs in the nested list. The nested type has to be complete before Item, which
 * is held by value.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Card {

// Reply of POST "/card/levelUp".
struct CardLevelUpPostResponse {
    // The fight-star item of a level up.
    struct ItemPostResponse {
        std::int32_t ItemId = 0;
        std::int32_t UseQuantity = 0;
        std::int32_t TotalQuantity = 0;  // the fight stars held after the level up

        bool operator==(const ItemPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"item_id", &ItemPostResponse::ItemId},
                              ::Platform::Json::Field{"use_quantity", &ItemPostResponse::UseQuantity},
                              ::Platform::Json::Field{"total_quantity", &ItemPostResponse::TotalQuantity}};
        }
    };

    std::int64_t CardUid = 0;
    std::int32_t FromRank = 0;
    std::int32_t ToRank = 0;
    ItemPostResponse Item;  // the fight stars of the level up

    // Compares Item through its own operator==; without that one this default would be deleted and
    // any comparison would fail to compile.
    bool operator==(const CardLevelUpPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"card_uid", &CardLevelUpPostResponse::CardUid},
                          ::Platform::Json::Field{"from_rank", &CardLevelUpPostResponse::FromRank},
                          ::Platform::Json::Field{"to_rank", &CardLevelUpPostResponse::ToRank},
                          ::Platform::Json::Field{"item", &CardLevelUpPostResponse::Item}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Card
