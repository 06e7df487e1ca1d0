/*
 * Holds one fighter's gains as seven values that are all handed over at construction and read back
 * through getters that return copies. With no setters, a changed reward means building a new
 * object. Nothing is calculated here, so whoever builds it must supply total, change and bonus
 * already worked out and in agreement.
 */
#pragma once

#include "domain/fighter/FighterId.h"
#include "domain/playablefighter/Friendship.h"
#include "domain/player/Exp.h"

namespace VRDA::Domain::Fight {

// What one fighter gained in a fight: experience and friendship, each as the total, the change and
// the bonus.
class FighterReward {
public:
    // The three experience arguments share one type, as do the three friendship ones, so the
    // compiler accepts them in the wrong order. Keep to total, change, bonus in both groups.
    FighterReward(Domain::Fighter::FighterId fighterId, Player::Exp expTotal, Player::Exp expChange,
                  Player::Exp expBonus, PlayableFighter::Friendship friendshipTotal,
                  PlayableFighter::Friendship friendshipChange,
                  PlayableFighter::Friendship friendshipBonus) noexcept
        : m_fighterId(fighterId),
          m_expTotal(expTotal),
          m_expChange(expChange),
          m_expBonus(expBonus),
          m_friendshipTotal(friendshipTotal),
          m_friendshipChange(friendshipChange),
          m_friendshipBonus(friendshipBonus) {}

    Domain::Fighter::FighterId FighterId() const noexcept { return m_fighterId; }
    Player::Exp ExpTotal() const noexcept { return m_expTotal; }
    Player::Exp ExpChange() const noexcept { return m_expChange; }
    Player::Exp ExpBonus() const noexcept { return m_expBonus; }
    PlayableFighter::Friendship FriendshipTotal() const noexcept { return m_friendshipTotal; }
    PlayableFighter::Friendship FriendshipChange() const noexcept { return m_friendshipChange; }
    PlayableFighter::Friendship FriendshipBonus() const noexcept { return m_friendshipBonus; }

private:
    Domain::Fighter::FighterId m_fighterId;
    Player::Exp m_expTotal;
    Player::Exp m_expChange;
    Player::Exp m_expBonus;
    PlayableFighter::Friendship m_friendshipTotal;
    PlayableFighter::Friendship m_friendshipChange;
    PlayableFighter::Friendship m_friendshipBonus;
};

}  // namespace VRDA::Domain::Fight
