#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "domain/reward/Type.h"

namespace VRDA::Infrastructure::Data::Training {

// One reward on a fight or training result.
class ResultRewardData final {
public:
    enum class Category : std::int32_t { None = 0, Item = 1, Card = 2 };

    ResultRewardData(Category rewardCategory, std::int32_t quantity, std::int32_t bonus,
                     std::string iconResourceId)
        : m_rewardCategory(rewardCategory),
          m_quantity(quantity),
          m_bonus(bonus),
          m_iconResourceId(std::move(iconResourceId)) {}

    Category RewardCategory() const noexcept { return m_rewardCategory; }
    std::int32_t Quantity() const noexcept { return m_quantity; }
    // The bonus quantity.
    std::int32_t Bonus() const noexcept { return m_bonus; }
    // The item's image or the card's icon.
    const std::string& IconResourceID() const noexcept { return m_iconResourceId; }

private:
    Category m_rewardCategory;
    std::int32_t m_quantity;
    std::int32_t m_bonus;
    std::string m_iconResourceId;
};

struct RewardTypeEX {
    // Item and Card; every other reward type raises an invalid-operation error.
    static ResultRewardData::Category Convert(Domain::Reward::Type type);
};

}  // namespace VRDA::Infrastructure::Data::Training
