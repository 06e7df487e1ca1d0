#pragma once

#include <memory>

#include "domain/login/UserIdHash.h"
#include "domain/mycard/ILeaderCard.h"
#include "domain/player/Birthday.h"
#include "domain/player/Heroine.h"
#include "domain/player/LoginDays.h"
#include "domain/player/Name.h"
#include "domain/player/RegisterAt.h"
#include "domain/system/IResult.h"

namespace VRDA::Domain::Player {

// The player's profile.
class IUserInfo {
public:
    virtual ~IUserInfo() = default;

    virtual const Login::UserIdHash& UserHash() const = 0;
    virtual const Player::Name& Name() const = 0;
    virtual const Player::Birthday& Birthday() const = 0;
    virtual Player::RegisterAt RegisterAt() const = 0;
    virtual const Heroine& HeroineInfo() const = 0;
    virtual Player::LoginDays LoginDays() const = 0;
    // The card shown as the player's leader; may be absent.
    virtual const std::shared_ptr<const MyCard::ILeaderCard>& LeaderCard() const = 0;

    // Always a success: a profile equal to this one but for the name.
    virtual System::IResult<std::shared_ptr<const IUserInfo>> Rename(Player::Name name) const = 0;
};

}  // namespace VRDA::Domain::Player
