#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Account {

// Reply of POST "/user/accountLink/check".
struct UserAccountLinkCheckGetResponse {
    struct OthersGetResponse {
        std::optional<std::string> UserName;
        std::int32_t TotalExp = 0;  // the player rank is looked up from it

        bool operator==(const OthersGetResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"user_name", &OthersGetResponse::UserName},
                              ::Platform::Json::Field{"total_exp", &OthersGetResponse::TotalExp}};
        }
    };

    // The account already linked to that external login; none when there is none.
    std::optional<OthersGetResponse> Others;

    bool operator==(const UserAccountLinkCheckGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"others", &UserAccountLinkCheckGetResponse::Others}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Account
