#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Account {

// Reply of POST "/user/accountLink/takeOver". The credentials come under snake-case keys here, where
// the user-creation reply has "userId" and "authKey".
struct UserAccountLinkTakeOverPostResponse {
    struct CrystalPostResponse {
        std::int32_t Free = 0;
        std::int32_t Paid = 0;

        bool operator==(const CrystalPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"free", &CrystalPostResponse::Free},
                              ::Platform::Json::Field{"paid", &CrystalPostResponse::Paid}};
        }
    };

    struct AccountPostResponse {
        std::optional<std::string> UserName;
        std::int32_t TotalExp = 0;
        CrystalPostResponse Crystal;

        bool operator==(const AccountPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"user_name", &AccountPostResponse::UserName},
                              ::Platform::Json::Field{"total_exp", &AccountPostResponse::TotalExp},
                              ::Platform::Json::Field{"crystal", &AccountPostResponse::Crystal}};
        }
    };

    std::optional<AccountPostResponse> Account;  // none: the readers take the take-over as failed
    std::optional<std::string> UserId;           // after a forced take-over, the new saved user hash
    std::optional<std::string> AuthKey;          // and auth key

    bool operator==(const UserAccountLinkTakeOverPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"account", &UserAccountLinkTakeOverPostResponse::Account},
                          ::Platform::Json::Field{"user_id", &UserAccountLinkTakeOverPostResponse::UserId},
                          ::Platform::Json::Field{"auth_key", &UserAccountLinkTakeOverPostResponse::AuthKey}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Account
