#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Account {

// The link state of one account link type. The link list, register and cancel replies each declare
// their own entry record of this one shape; Reply keeps the three apart, so each has a formatter of
// its own.
template <class Reply>
struct AccountLinkState {
    std::int32_t AccountLinkType = 0;  // 0 ID and password, 1 Twitter, 2 LINE
    std::int32_t Status = 0;           // 1 linked, 0 not linked

    bool operator==(const AccountLinkState&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"account_link_type", &AccountLinkState::AccountLinkType},
                          ::Platform::Json::Field{"status", &AccountLinkState::Status}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Account
