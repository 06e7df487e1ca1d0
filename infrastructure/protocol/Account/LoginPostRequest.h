/*
 * Pairs the two login values with their JSON keys, so member names can differ from the wire names.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Account {

// Body of POST "/login": the saved credentials, under camel-case keys.
struct LoginPostRequest {
    // Unset is distinct from an empty string, also in the comparison below.
    std::optional<std::string> UserId;
    std::optional<std::string> AuthKey;

    bool operator==(const LoginPostRequest&) const = default;

    static constexpr auto JsonFields() {
        // Renaming a member leaves the key unchanged; the literal is what the server sees.
        return std::tuple{::Platform::Json::Field{"userId", &LoginPostRequest::UserId},
                          ::Platform::Json::Field{"authKey", &LoginPostRequest::AuthKey}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Account
