#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::User {

// Body of POST "/user/ageConfirm": the birth year and month as one number, year times 100 plus month (199905
// for May 1999).
struct RegistAgePostRequest {
    std::int32_t BirthDate = 0;

    bool operator==(const RegistAgePostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"birth_date", &RegistAgePostRequest::BirthDate}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::User
