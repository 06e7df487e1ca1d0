#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Shop {

// A cancellation reply, which nothing reads at present.
struct ShopProductCancelPostResponse {
    std::optional<std::string> Guid;  // of the reservation

    bool operator==(const ShopProductCancelPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"guid", &ShopProductCancelPostResponse::Guid}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Shop
