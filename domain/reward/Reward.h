/*
 * Bundles a reward's type, id and quantity into one small value without setters.
 */
#pragma once

#include "domain/reward/Quantity.h"
#include "domain/reward/RewardId.h"
#include "domain/reward/Type.h"

namespace VRDA::Domain::Reward {

// One reward: what kind of thing, which one, and how many.
class Reward {
public:
    // The types are spelled from the global namespace because inside this class Reward means the
    // class, and Type, RewardId and Quantity mean its accessors.
    constexpr Reward(::VRDA::Domain::Reward::Type type, ::VRDA::Domain::Reward::RewardId rewardId,
                     ::VRDA::Domain::Reward::Quantity quantity) noexcept
        : m_type(type), m_rewardId(rewardId), m_quantity(quantity) {}

    constexpr ::VRDA::Domain::Reward::Type Type() const noexcept { return m_type; }
    constexpr ::VRDA::Domain::Reward::RewardId RewardId() const noexcept { return m_rewardId; }
    constexpr ::VRDA::Domain::Reward::Quantity Quantity() const noexcept { return m_quantity; }

    // Compares all three fields, so item 5 once differs from card 5 once and from item 5 twice.
    friend constexpr bool operator==(const Reward&, const Reward&) = default;

private:
    ::VRDA::Domain::Reward::Type m_type;
    ::VRDA::Domain::Reward::RewardId m_rewardId;
    ::VRDA::Domain::Reward::Quantity m_quantity;
};

}  // namespace VRDA::Domain::Reward
