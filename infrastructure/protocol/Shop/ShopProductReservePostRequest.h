/*
 * Carries the one number that a reservation request consists of, the shop product id, sent under
 * the key "shop_product_id"; a request built without setting it holds 0.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Shop {

// A reservation request, which nothing writes at present.
struct ShopProductReservePostRequest {
    std::int32_t ShopProductId = 0;

    bool operator==(const ShopProductReservePostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"shop_product_id", &ShopProductReservePostRequest::ShopProductId}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Shop
