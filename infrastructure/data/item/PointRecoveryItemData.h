/*
 * Extends the plain item record with the amount restored and a full-recovery flag; both
 * constructors set these the same way and differ only in whether the base receives an expiry.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "infrastructure/data/item/ItemData.h"

namespace VRDA::Infrastructure::Data::Item {

// An item that restores TP or FP, offered by the recovery dialog.
class PointRecoveryItemData final : public ItemData {
public:
    PointRecoveryItemData(std::int32_t id, std::string name, std::string descript, std::int32_t quantity,
                          std::string thumbnailId, std::int32_t effectValue, bool isAllRecovery)
        : ItemData(id, std::move(name), std::move(descript), quantity, std::move(thumbnailId)),
          m_effectValue(effectValue),
          m_isAllRecovery(isAllRecovery) {}
    // The end date sits between the quantity and the thumbnail id, as in ItemData, and its
    // presence makes ExistsEndDate true.
    PointRecoveryItemData(std::int32_t id, std::string name, std::string descript, std::int32_t quantity,
                          Platform::DateTime endDate, std::string thumbnailId, std::int32_t effectValue,
                          bool isAllRecovery)
        : ItemData(id, std::move(name), std::move(descript), quantity, endDate, std::move(thumbnailId)),
          m_effectValue(effectValue),
          m_isAllRecovery(isAllRecovery) {}

    // The amount the item restores.
    std::int32_t EffectValue() const noexcept { return m_effectValue; }
    // The item restores the point fully.
    bool IsAllRecovery() const noexcept { return m_isAllRecovery; }

private:
    std::int32_t m_effectValue;
    // Given by the caller and not derived from m_effectValue, so whoever builds the record must
    // keep the two consistent.
    bool m_isAllRecovery;
};

}  // namespace VRDA::Infrastructure::Data::Item
