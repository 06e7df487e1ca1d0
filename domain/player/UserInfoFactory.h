#pragma once

#include <memory>

#include "domain/player/IUserInfo.h"

namespace VRDA::Domain::Player {

class UserInfoFactory {
public:
    UserInfoFactory() = delete;

    // A new user's profile: registered now by the game clock, no birthday, first login day, no
    // leader card.
    static std::shared_ptr<const IUserInfo> Create(Login::UserIdHash userHash, Player::Name name,
                                                   Heroine heroineInfo);
    // A profile from stored data.
    static std::shared_ptr<const IUserInfo> Create(Login::UserIdHash userHash, Player::Name name,
                                                   Heroine heroineInfo, Player::RegisterAt registerAt,
                                                   Player::Birthday birthday, Player::LoginDays loginDays,
                                                   std::shared_ptr<const MyCard::ILeaderCard> leaderCard);

private:
    class UserInfoImpl;
};

}  // namespace VRDA::Domain::Player
