#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::User {

// Reply of POST "/user/ageConfirm": the birth year and month, as the request sends them.
struct RegistAgePostResponse {
    std::int32_t BirthDate = 0;

    bool operator==(const RegistAgePostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"birth_date", &RegistAgePostResponse::BirthDate}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::User
