/*
 * Reports the outcome of using one recovery item: the item with its remaining quantity, an
 * optional target text and the points restored. Result does not say by itself which kind of points
 * it counts, so the caller has to remember which item it used.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Item {

// Reply of POST "/item/use/recovery".
struct UseRecoveryItemPostResponse {
    struct ItemResponse {
        std::int32_t ItemId = 0;
        std::int32_t TotalQuantity = 0;  // held after the use

        bool operator==(const ItemResponse&) const = default;

        static constexpr auto JsonFields() {
            // The key is total_quantity here, not the quantity that the item list replies use.
            return std::tuple{::Platform::Json::Field{"item_id", &ItemResponse::ItemId},
                              ::Platform::Json::Field{"total_quantity", &ItemResponse::TotalQuantity}};
        }
    };

    ItemResponse Item;
    // May hold no value, which differs from holding an empty string; test it before reading.
    std::optional<std::string> Target;
    std::int32_t Result = 0;  // the points restored, TP or FP as the caller used the item

    bool operator==(const UseRecoveryItemPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"item", &UseRecoveryItemPostResponse::Item},
                          ::Platform::Json::Field{"target", &UseRecoveryItemPostResponse::Target},
                          ::Platform::Json::Field{"result", &UseRecoveryItemPostResponse::Result}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Item
