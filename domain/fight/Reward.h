/*
 * Joins a general reward with the bonus a fight adds to it.
 */
#pragma once

#include "domain/reward/Quantity.h"
#include "domain/reward/Reward.h"
#include "domain/reward/RewardId.h"
#include "domain/reward/Type.h"

namespace VRDA::Domain::Fight {

// A reward of a fight with its bonus quantity.
class Reward {
public:
    // The bonus is kept apart and not added in: quantity 10 with bonus 3 leaves 10 in the base
    // reward and 3 in Bonus.
    Reward(Domain::Reward::Type type, Domain::Reward::RewardId id, Domain::Reward::Quantity quantity,
           Domain::Reward::Quantity bonus) noexcept
        : m_rewardBase(type, id, quantity), m_bonus(bonus) {}

    const Domain::Reward::Reward& RewardBase() const noexcept { return m_rewardBase; }
    Domain::Reward::Quantity Bonus() const noexcept { return m_bonus; }

private:
    Domain::Reward::Reward m_rewardBase;
    Domain::Reward::Quantity m_bonus;
};

}  // namespace VRDA::Domain::Fight
