/*
 * A one-field request record; the optional keeps an unset name, nullopt, different from an empty
 * string, and the field table ties the member to its key.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::User {

// Body of POST "/user/playerName": the new player name.
struct UserPlayerNamePostRequest {
    std::optional<std::string> PlayerName;

    bool operator==(const UserPlayerNamePostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"player_name", &UserPlayerNamePostRequest::PlayerName}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::User
