#pragma once

#include <string>

namespace VRDA::Infrastructure::Networking::API::EndPoint {

// Game-server paths of the login bonus.
class LoginBonus {
public:
    LoginBonus() = delete;

    static inline const std::string Grant = "/loginBonus";
};

}  // namespace VRDA::Infrastructure::Networking::API::EndPoint
