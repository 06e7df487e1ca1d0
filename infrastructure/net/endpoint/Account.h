#pragma once

#include <string>

namespace VRDA::Infrastructure::Networking::API::EndPoint {

// Game-server paths of users, login and account links.
class Account {
public:
    Account() = delete;

    // User creation, through the pre-login client.
    static inline const std::string CreateUser = "/user/create";
    // Login, through the pre-login client.
    static inline const std::string Login = "/login";
    static inline const std::string AccountLink = "/user/accountLink";
    static inline const std::string AccountLinkCheck = "/user/accountLink/check";
    // The same text as AccountLinkCheck; nothing sends it.
    static inline const std::string AccountlinkCheck = "/user/accountLink/check";
    static inline const std::string AccountlinkRegister = "/user/accountLink/register";
    static inline const std::string AccountlinkTakeOver = "/user/accountLink/takeOver";
    static inline const std::string AccountlinkCacel = "/user/accountLink/cancel";
};

}  // namespace VRDA::Infrastructure::Networking::API::EndPoint
