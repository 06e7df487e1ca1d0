#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Shop {

// A grant request, which nothing writes at present.
struct ShopProductGrantPostRequest {
    std::optional<std::string> ticketJson;  // the purchase ticket as JSON text

    bool operator==(const ShopProductGrantPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"ticketJson", &ShopProductGrantPostRequest::ticketJson}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Shop
