#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Account {

// Reply of POST "/user/create": the new user's credentials. Its keys are camel case, unlike the
// take-over reply that carries the same two values.
struct UserCreatePostResponse {
    std::optional<std::string> UserId;  // becomes the saved user hash
    std::optional<std::string> AuthKey;

    bool operator==(const UserCreatePostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"userId", &UserCreatePostResponse::UserId},
                          ::Platform::Json::Field{"authKey", &UserCreatePostResponse::AuthKey}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Account
