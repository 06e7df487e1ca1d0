/*
 * The twin of the birthday request: it has the same two keys and integer types but is a separate
 * type, so the two can't be assigned to or compared with each other.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::User {

// Reply of POST "/user/birthday": the birthday echoed.
struct UserBirthDayResponse {
    std::int32_t AvatarBirthMonth = 0;
    std::int32_t AvatarBirthDay = 0;

    bool operator==(const UserBirthDayResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"avatar_birth_month", &UserBirthDayResponse::AvatarBirthMonth},
            ::Platform::Json::Field{"avatar_birth_day", &UserBirthDayResponse::AvatarBirthDay}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::User
