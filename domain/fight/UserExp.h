#pragma once

#include "domain/player/Exp.h"

namespace VRDA::Domain::Fight {

// What the player gained in a fight: the experience total, the change and the bonus.
class UserExp {
public:
    UserExp(Player::Exp expTotal, Player::Exp expChange, Player::Exp expBonus) noexcept
        : m_expTotal(expTotal), m_expChange(expChange), m_expBonus(expBonus) {}

    Player::Exp ExpTotal() const noexcept { return m_expTotal; }
    Player::Exp ExpChange() const noexcept { return m_expChange; }
    Player::Exp ExpBonus() const noexcept { return m_expBonus; }

private:
    Player::Exp m_expTotal;
    Player::Exp m_expChange;
    Player::Exp m_expBonus;
};

}  // namespace VRDA::Domain::Fight
