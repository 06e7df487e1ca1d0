/*
 * Bundles the recovery items, the premium currency entry and the crystal price into one read-only
 * record.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/item/CrystalData.h"
#include "infrastructure/data/item/PointRecoveryItemData.h"

namespace VRDA::Infrastructure::Data::Item {

// Everything the TP or FP recovery dialog offers.
class PointRecoveryItemInfoData final {
public:
    PointRecoveryItemInfoData(List<PointRecoveryItemData> itemList, Shared<Item::CrystalData> crystalData,
                              std::int32_t requireCrystal)
        : m_itemList(std::move(itemList)),
          m_crystalData(std::move(crystalData)),
          m_requireCrystal(requireCrystal) {}

    const List<PointRecoveryItemData>& ItemList() const noexcept { return m_itemList; }
    // This method shares its name with the type, so inside the class the type is written
    // Item::CrystalData; the plain name would find the method.
    const Shared<Item::CrystalData>& CrystalData() const noexcept { return m_crystalData; }
    // The premium currency one recovery costs.
    std::int32_t RequireCrystal() const noexcept { return m_requireCrystal; }

private:
    List<PointRecoveryItemData> m_itemList;
    Shared<Item::CrystalData> m_crystalData;
    std::int32_t m_requireCrystal;
};

}  // namespace VRDA::Infrastructure::Data::Item
