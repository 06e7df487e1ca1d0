#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Account {

// Reply of POST "/login". "authorized" is a string, not a boolean; nothing is taken from it.
struct LoginPostResponse {
    std::optional<std::string> Authorized;

    bool operator==(const LoginPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"authorized", &LoginPostResponse::Authorized}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Account
