#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/Account/AccountLinkState.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Account {

// Reply of POST "/user/accountLink/register": the link state per account link type after the registration.
struct UserAccountLinkRegisterPostResponse {
    using LinksGetResponse = AccountLinkState<UserAccountLinkRegisterPostResponse>;

    std::optional<std::vector<LinksGetResponse>> Links;

    bool operator==(const UserAccountLinkRegisterPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"links", &UserAccountLinkRegisterPostResponse::Links}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Account
