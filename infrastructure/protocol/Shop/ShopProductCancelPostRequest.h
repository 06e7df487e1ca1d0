#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Shop {

// A cancellation request, which nothing writes at present.
struct ShopProductCancelPostRequest {
    std::optional<std::string> Guid;  // of the reservation

    bool operator==(const ShopProductCancelPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"guid", &ShopProductCancelPostRequest::Guid}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Shop
