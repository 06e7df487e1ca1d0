/*
 * Wraps the optional family name as a JSON object with a single key.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::User {

// Body of POST "/user/avatarLastName": the player character's family name.
struct UserAvatarLastNamePostRequest {
    std::optional<std::string> AvatarNameSei;

    bool operator==(const UserAvatarLastNamePostRequest&) const = default;

    // The table still returns a tuple for one field, the same shape as in records with several
    // fields.
    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"avatar_name_sei", &UserAvatarLastNamePostRequest::AvatarNameSei}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::User
