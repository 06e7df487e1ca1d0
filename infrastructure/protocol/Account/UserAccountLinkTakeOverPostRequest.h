#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Account {

// Body of POST "/user/accountLink/takeOver".
struct UserAccountLinkTakeOverPostRequest {
    std::int32_t Force = 0;            // 0 asks for the account's summary only; 1 takes it over
    std::int32_t AccountLinkType = 0;  // 0 ID and password; for an external login 2 LINE, 1 otherwise
    // For type 0 the entered user id hash, "@" and the password; otherwise the external login token.
    std::optional<std::string> Token;
    std::int32_t Platform = 0;  // the device platform number

    bool operator==(const UserAccountLinkTakeOverPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"force", &UserAccountLinkTakeOverPostRequest::Force},
                          ::Platform::Json::Field{"account_link_type",
                                                  &UserAccountLinkTakeOverPostRequest::AccountLinkType},
                          ::Platform::Json::Field{"token", &UserAccountLinkTakeOverPostRequest::Token},
                          ::Platform::Json::Field{"platform", &UserAccountLinkTakeOverPostRequest::Platform}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Account
