/*
 * Describes the reply as one optional list whose entry type is tagged with this reply, keeping its
 * formatter apart from those of the register and cancel replies.
 */
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/Account/AccountLinkState.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Account {

// Reply of GET "/user/accountLink": the link state per account link type.
struct UserAccountLinkGetResponse {
    using LinksGetResponse = AccountLinkState<UserAccountLinkGetResponse>;

    // No list and an empty list are different states and compare unequal; check for a value before
    // reading.
    std::optional<std::vector<LinksGetResponse>> Links;

    bool operator==(const UserAccountLinkGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"links", &UserAccountLinkGetResponse::Links}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Account
