#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Account {

// Reply of POST "/user/accountLink/register": the link state per account link type after the registration.
struct UserAccountLinkRegisterPostResponse {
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

    bool operator==(const UserAccountLinkRegisterPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"links", &UserAccountLinkRegisterPostResponse::Links}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Account
