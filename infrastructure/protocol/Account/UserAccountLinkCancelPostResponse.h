#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/Account/AccountLinkState.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Account {

// Reply of POST "/user/accountLink/cancel": the link state per account link type after the cancellation.
struct UserAccountLinkCancelPostResponse {
    using LinksGetResponse = AccountLinkState<UserAccountLinkCancelPostResponse>;

    std::optional<std::vector<LinksGetResponse>> Links;

    bool operator==(const UserAccountLinkCancelPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"links", &UserAccountLinkCancelPostResponse::Links}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Account
