#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/card/SkillData.h"
#include "infrastructure/data/item/ItemData.h"

namespace VRDA::Infrastructure::Data::Card {

// What the awakening dialog shows.
class AwakeningInfoData final {
public:
    AwakeningInfoData(List<CardData> materialCardDataList, Shared<Item::ItemData> materialItemData,
                      std::int32_t requireItemNum, Shared<Card::SkillData> skillData1,
                      Shared<Card::SkillData> skillData2)
        : m_materialCardDataList(std::move(materialCardDataList)),
          m_materialItemData(std::move(materialItemData)),
          m_requireItemNum(requireItemNum),
          m_skillData1(std::move(skillData1)),
          m_skillData2(std::move(skillData2)) {}

    // Owned cards that can serve as awakening material.
    const List<CardData>& MaterialCardDataList() const noexcept { return m_materialCardDataList; }
    // The awakening item with the player's holding as quantity; null when the awakening needs no item.
    const Shared<Item::ItemData>& MaterialItemData() const noexcept { return m_materialItemData; }
    // 0 when there is no item.
    std::int32_t RequireItemNum() const noexcept { return m_requireItemNum; }
    // The passive skills the card will have after awakening.
    const Shared<Card::SkillData>& SkillData1() const noexcept { return m_skillData1; }
    const Shared<Card::SkillData>& SkillData2() const noexcept { return m_skillData2; }

private:
    List<CardData> m_materialCardDataList;
    Shared<Item::ItemData> m_materialItemData;
    std::int32_t m_requireItemNum;
    Shared<Card::SkillData> m_skillData1;
    Shared<Card::SkillData> m_skillData2;
};

}  // namespace VRDA::Infrastructure::Data::Card
