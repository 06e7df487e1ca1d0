#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Account {

// Reply of GET "/user/accountLink": the link state per account link type.
struct UserAccountLinkGetResponse {
    struct LinksGetResponse {
        std::int32_t AccountLinkType = 0;  // 0 ID and password, 1 Twitter, 2 LINE
        std::int32_t Status = 0;           // 1 linked, 0 not linked

        bool operator==(const LinksGetResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{
                ::Platform::Json::Field{"account_link_type", &LinksGetResponse::AccountLinkType},
                ::Platform::Json::Field{"status", &LinksGetResponse::Status}};
        }
    };

    std::optional<std::vector<LinksGetResponse>> Links;

    bool operator==(const UserAccountLinkGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"links", &UserAccountLinkGetResponse::Links}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Account
