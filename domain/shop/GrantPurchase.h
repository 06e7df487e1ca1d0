#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "domain/reward/Reward.h"
#include "domain/shop/PurchaseCrystal.h"

namespace VRDA::Domain::Shop {

// What the server granted for a completed store purchase: the currency and any further rewards.
class GrantPurchase {
public:
    GrantPurchase(std::int32_t freeTotal, std::int32_t freeChange, std::int32_t paidTotal,
                  std::int32_t paidChange, std::vector<Reward::Reward> rewards)
        : m_crystal(freeTotal, freeChange, paidTotal, paidChange), m_rewards(std::move(rewards)) {}

    const PurchaseCrystal& Crystal() const noexcept { return m_crystal; }
    const std::vector<Reward::Reward>& Rewards() const noexcept { return m_rewards; }

private:
    PurchaseCrystal m_crystal;
    std::vector<Reward::Reward> m_rewards;
};

}  // namespace VRDA::Domain::Shop
