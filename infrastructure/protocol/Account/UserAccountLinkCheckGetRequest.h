#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Account {

// Body of POST "/user/accountLink/check" (posted, whatever the name says): is this external login
// already linked to another account?
struct UserAccountLinkCheckGetRequest {
    std::int32_t AccountLinkType = 0;  // 2 for LINE, 1 otherwise
    std::optional<std::string> Token;  // the external service's login token

    bool operator==(const UserAccountLinkCheckGetRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"account_link_type", &UserAccountLinkCheckGetRequest::AccountLinkType},
            ::Platform::Json::Field{"token", &UserAccountLinkCheckGetRequest::Token}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Account
