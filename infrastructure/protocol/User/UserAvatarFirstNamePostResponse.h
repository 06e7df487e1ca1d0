/*
 * Has the same field and key as the request, but is a separate type.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::User {

// Reply of POST "/user/avatarFirstName": the given name echoed.
struct UserAvatarFirstNamePostResponse {
    std::optional<std::string> AvatarNameMei;

    // Compares replies only; a reply and a request have to be compared through their AvatarNameMei
    // members.
    bool operator==(const UserAvatarFirstNamePostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"avatar_name_mei", &UserAvatarFirstNamePostResponse::AvatarNameMei}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::User
