/*
 * A request record of two integers whose JSON keys are bound to its members at compile time.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::User {

// Body of POST "/user/birthday": the player character's birthday.
struct UserBirthDayRequest {
    // Both parts start at 0, which is no calendar month or day, so a value left unset can be told
    // from a real date.
    std::int32_t AvatarBirthMonth = 0;
    std::int32_t AvatarBirthDay = 0;

    bool operator==(const UserBirthDayRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"avatar_birth_month", &UserBirthDayRequest::AvatarBirthMonth},
            ::Platform::Json::Field{"avatar_birth_day", &UserBirthDayRequest::AvatarBirthDay}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::User
