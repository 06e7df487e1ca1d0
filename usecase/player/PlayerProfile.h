#pragma once

#include <memory>
#include <utility>

#include "domain/player/IPlayer.h"
#include "domain/player/IUserInfo.h"

namespace VRDA::UseCase::Player {

// The profile together with the header, as the profile screen shows them. After a profile change
// the header is absent (null) when it could not be read again; the change itself stands.
class PlayerProfile {
public:
    const std::shared_ptr<const Domain::Player::IUserInfo>& IUserInfo() const noexcept { return m_userInfo; }
    void SetIUserInfo(std::shared_ptr<const Domain::Player::IUserInfo> userInfo) {
        m_userInfo = std::move(userInfo);
    }
    const std::shared_ptr<const Domain::Player::IPlayer>& IPlayer() const noexcept { return m_player; }
    void SetIPlayer(std::shared_ptr<const Domain::Player::IPlayer> player) { m_player = std::move(player); }

private:
    std::shared_ptr<const Domain::Player::IUserInfo> m_userInfo;
    std::shared_ptr<const Domain::Player::IPlayer> m_player;
};

}  // namespace VRDA::UseCase::Player
