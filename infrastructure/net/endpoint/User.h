#pragma once

#include <string>

namespace VRDA::Infrastructure::Networking::API::EndPoint {

// Game-server paths of the player's profile and header.
class User {
public:
    User() = delete;

    static inline const std::string Header = "/info/header";
    static inline const std::string Profile = "/user/profile";
    static inline const std::string PlayerName = "/user/playerName";
    static inline const std::string AvatarLastName = "/user/avatarLastName";
    static inline const std::string AvatarFirstName = "/user/avatarFirstName";
    // GET: with the shop products; POST: registers the age.
    static inline const std::string AgeConfirm = "/user/ageConfirm";
    static inline const std::string CardCapacity = "/user/cardCapacity";
    static inline const std::string BirthDay = "/user/birthday";
};

}  // namespace VRDA::Infrastructure::Networking::API::EndPoint
