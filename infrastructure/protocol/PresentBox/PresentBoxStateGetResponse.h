#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::PresentBox {

// Reply of the "/presentBox/state" path, which nothing requests at present.
struct PresentBoxStateGetResponse {
    std::int32_t Count = 0;
    std::optional<::Platform::DateTime> ShortestExpiration;  // the nearest expiry, if any

    bool operator==(const PresentBoxStateGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"count", &PresentBoxStateGetResponse::Count},
            ::Platform::Json::Field{"shortest_expiration", &PresentBoxStateGetResponse::ShortestExpiration}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::PresentBox
