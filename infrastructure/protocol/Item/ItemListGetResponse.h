/*
 * Lists items by id with the quantity held. The entry record matches the leaf of
 * CardAbilityImproverListGetResponse in members and keys but is a separate type, so values need
 * converting between the two.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Item {

// Reply of GET "/item/list/" followed by an item group id: the player's items.
struct ItemListGetResponse {
    struct ItemGetResponse {
        std::int32_t ItemId = 0;
        std::int32_t Quantity = 0;

        bool operator==(const ItemGetResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"item_id", &ItemGetResponse::ItemId},
                              ::Platform::Json::Field{"quantity", &ItemGetResponse::Quantity}};
        }
    };

    // Can be absent as well as empty, and the comparison below tells the two apart.
    std::optional<std::vector<ItemGetResponse>> Items;

    bool operator==(const ItemListGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"items", &ItemListGetResponse::Items}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Item
