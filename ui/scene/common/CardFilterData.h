#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "infrastructure/data/card/CardData.h"

namespace VRDA::UI::Scene::Common {

// Which cards a card list shows: those of the listed attributes, fighters and rarities. The
// screen that owns the list decides what an empty list means.
class CardFilterData {
public:
    using Attribute = Infrastructure::Data::Card::CardData::Attribute;
    using Rarity = Infrastructure::Data::Card::CardData::Rarity;

    CardFilterData(std::vector<Attribute> attributeList, std::vector<std::int32_t> fighterIdList,
                   std::vector<Rarity> rarityList)
        : m_attributeList(std::move(attributeList)),
          m_fighterIdList(std::move(fighterIdList)),
          m_rarityList(std::move(rarityList)) {}

    const std::vector<Attribute>& AttributeList() const noexcept { return m_attributeList; }
    void SetAttributeList(std::vector<Attribute> list) { m_attributeList = std::move(list); }
    const std::vector<std::int32_t>& FighterIDList() const noexcept { return m_fighterIdList; }
    void SetFighterIDList(std::vector<std::int32_t> list) { m_fighterIdList = std::move(list); }
    const std::vector<Rarity>& RarityList() const noexcept { return m_rarityList; }
    void SetRarityList(std::vector<Rarity> list) { m_rarityList = std::move(list); }

private:
    std::vector<Attribute> m_attributeList;
    std::vector<std::int32_t> m_fighterIdList;
    std::vector<Rarity> m_rarityList;
};

}  // namespace VRDA::UI::Scene::Common
