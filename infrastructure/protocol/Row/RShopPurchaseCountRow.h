/*
 * Ties a shop product to its purchase count, with JsonFields() giving MessageFormatter the two
 * keys.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Row {

// How often a shop product was bought.
struct RShopPurchaseCountRow {
    std::int32_t ShopProductId = 0;
    std::int32_t PurchaseCount = 0;

    bool operator==(const RShopPurchaseCountRow&) const = default;

    // An absent purchase_count reads as 0, the same as one sent as 0; the row cannot tell them
    // apart.
    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"shop_product_id", &RShopPurchaseCountRow::ShopProductId},
                          ::Platform::Json::Field{"purchase_count", &RShopPurchaseCountRow::PurchaseCount}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Row
