/*
 * A plain value record whose one optional string is tied to its JSON key by a compile-time field
 * table, so the struct needs no reading or writing code of its own.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::User {

// Reply of POST "/user/avatarLastName": the family name echoed.
struct UserAvatarLastNamePostResponse {
    std::optional<std::string> AvatarNameSei;

    bool operator==(const UserAvatarLastNamePostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"avatar_name_sei", &UserAvatarLastNamePostResponse::AvatarNameSei}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::User
