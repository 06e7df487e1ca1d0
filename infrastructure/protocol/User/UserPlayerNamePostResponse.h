/*
 * Mirrors the player name request with the same key and type. Two replies compare equal when both
 * names are unset or both hold the same text.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::User {

// Reply of POST "/user/playerName": the name echoed.
struct UserPlayerNamePostResponse {
    std::optional<std::string> PlayerName;

    bool operator==(const UserPlayerNamePostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"player_name", &UserPlayerNamePostResponse::PlayerName}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::User
