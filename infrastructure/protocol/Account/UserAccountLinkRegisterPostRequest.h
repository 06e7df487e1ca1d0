#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Account {

// Body of POST "/user/accountLink/register".
struct UserAccountLinkRegisterPostRequest {
    std::int32_t AccountLinkType = 0;  // 0 for an ID-and-password pair, else the external service's type
    // For type 0 the user hash, "@" and the password joined; otherwise the external login token.
    std::optional<std::string> Token;

    bool operator==(const UserAccountLinkRegisterPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"account_link_type",
                                                  &UserAccountLinkRegisterPostRequest::AccountLinkType},
                          ::Platform::Json::Field{"token", &UserAccountLinkRegisterPostRequest::Token}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Account
