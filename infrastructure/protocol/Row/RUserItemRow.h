/*
 * Pairs an item id with the quantity held, exchanged as a two-key JSON object through
 * JsonFields().
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Row {

// An item the user holds.
struct RUserItemRow {
    std::int32_t ItemId = 0;
    std::int32_t Quantity = 0;

    bool operator==(const RUserItemRow&) const = default;

    // The order fixes the written form, {"item_id":5,"quantity":10}, but not the order accepted on
    // reading.
    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"item_id", &RUserItemRow::ItemId},
                          ::Platform::Json::Field{"quantity", &RUserItemRow::Quantity}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Row
