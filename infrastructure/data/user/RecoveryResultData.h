#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/item/ItemData.h"
#include "infrastructure/data/user/PointData.h"

namespace VRDA::Infrastructure::Data::User {

// The answer of a stamina recovery. Each recovery operation answers its own derived record, so the family
// needs no kind.
class RecoveryResultData {
public:
    virtual ~RecoveryResultData() = default;

    // The gauge's value before the recovery.
    std::int32_t BeforePointData() const noexcept { return m_beforePointData; }
    const Shared<PointData>& AfterPointData() const noexcept { return m_afterPointData; }
    // Points regained.
    std::int32_t RecoveryValue() const noexcept { return m_recoveryValue; }

protected:
    // Not in field order: the gauge after comes first.
    RecoveryResultData(Shared<PointData> afterPointData, std::int32_t beforePointData,
                       std::int32_t recoveryValue)
        : m_beforePointData(beforePointData),
          m_afterPointData(std::move(afterPointData)),
          m_recoveryValue(recoveryValue) {}

private:
    std::int32_t m_beforePointData;
    Shared<PointData> m_afterPointData;
    std::int32_t m_recoveryValue;
};

class RecoveryByCrystalResultData final : public RecoveryResultData {
public:
    RecoveryByCrystalResultData(Shared<PointData> afterPointData, std::int32_t beforePointData,
                                std::int32_t recoveryValue, std::int32_t paidCrystal,
                                std::int32_t freeCrystal)
        : RecoveryResultData(std::move(afterPointData), beforePointData, recoveryValue),
          m_paidCrystal(paidCrystal),
          m_freeCrystal(freeCrystal) {}

    // The player's premium currency after paying.
    std::int32_t PaidCrystal() const noexcept { return m_paidCrystal; }
    std::int32_t FreeCrystal() const noexcept { return m_freeCrystal; }

private:
    std::int32_t m_paidCrystal;
    std::int32_t m_freeCrystal;
};

class RecoveryByItemResultData final : public RecoveryResultData {
public:
    RecoveryByItemResultData(Shared<PointData> afterPointData, std::int32_t beforePointData,
                             std::int32_t recoveryValue, Shared<Item::ItemData> itemData)
        : RecoveryResultData(std::move(afterPointData), beforePointData, recoveryValue),
          m_itemData(std::move(itemData)) {}

    // The item used; its quantity is what the player still holds.
    const Shared<Item::ItemData>& ItemData() const noexcept { return m_itemData; }

private:
    Shared<Item::ItemData> m_itemData;
};

}  // namespace VRDA::Infrastructure::Data::User
