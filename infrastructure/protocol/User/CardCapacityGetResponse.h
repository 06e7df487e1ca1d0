#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::User {

// Reply of GET "/user/cardCapacity": how many cards the player may own.
struct CardCapacityGetResponse {
    std::int32_t CardCapacity = 0;

    bool operator==(const CardCapacityGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"card_capacity", &CardCapacityGetResponse::CardCapacity}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::User
