/*
 * Wraps one optional string as a JSON object with a single key.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::User {

// Body of POST "/user/avatarFirstName": the player character's given name.
struct UserAvatarFirstNamePostRequest {
    std::optional<std::string> AvatarNameMei;

    bool operator==(const UserAvatarFirstNamePostRequest&) const = default;

    // The key ends in "mei" for the given name; the family name request uses "avatar_name_sei", so
    // the two bodies are not interchangeable.
    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"avatar_name_mei", &UserAvatarFirstNamePostRequest::AvatarNameMei}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::User
