#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Account {

// Body of POST "/user/accountLink/cancel".
struct UserAccountLinkCancelPostRequest {
    std::int32_t AccountLinkType = 0;  // 2 when the LINE link is cancelled, 1 otherwise

    bool operator==(const UserAccountLinkCancelPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"account_link_type", &UserAccountLinkCancelPostRequest::AccountLinkType}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Account
