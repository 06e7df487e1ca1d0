#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::User {

// Reply of GET "/user/ageConfirm": whether the player's age is registered, a number (not a boolean) that
// counts as registered when it is not 0.
struct RegistAgeGetResponse {
    std::int32_t IsAgeConfirmed = 0;

    bool operator==(const RegistAgeGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"is_age_confirmed", &RegistAgeGetResponse::IsAgeConfirmed}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::User
