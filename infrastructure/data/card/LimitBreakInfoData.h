#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/item/ItemData.h"

namespace VRDA::Infrastructure::Data::Card {

// What the limit-break dialog shows.
class LimitBreakInfoData final {
public:
    LimitBreakInfoData(std::int32_t maxLevel, std::int32_t remainCount,
                       Shared<Item::ItemData> materialItemData, std::int32_t requireItemNum)
        : m_maxLevel(maxLevel),
          m_remainCount(remainCount),
          m_materialItemData(std::move(materialItemData)),
          m_requireItemNum(requireItemNum) {}

    // The level cap after the limit break.
    std::int32_t MaxLevel() const noexcept { return m_maxLevel; }
    // Limit breaks the card can still take: 2, 1 or 0.
    std::int32_t RemainCount() const noexcept { return m_remainCount; }
    // The material, with the number the player holds as its quantity.
    const Shared<Item::ItemData>& MaterialItemData() const noexcept { return m_materialItemData; }
    std::int32_t RequireItemNum() const noexcept { return m_requireItemNum; }

private:
    std::int32_t m_maxLevel;
    std::int32_t m_remainCount;
    Shared<Item::ItemData> m_materialItemData;
    std::int32_t m_requireItemNum;
};

}  // namespace VRDA::Infrastructure::Data::Card
