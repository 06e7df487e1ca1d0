/*
 * Pairs the shop product id of a reservation with the guid given for it, each tied to its JSON key
 * in JsonFields.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Shop {

// A reservation reply, which nothing reads at present.
struct ShopProductReservePostResponse {
    std::int32_t ShopProductId = 0;
    // Empty optional until set, which compares unequal to a present but empty string.
    std::optional<std::string> Guid;

    bool operator==(const ShopProductReservePostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"shop_product_id", &ShopProductReservePostResponse::ShopProductId},
            ::Platform::Json::Field{"guid", &ShopProductReservePostResponse::Guid}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Shop
