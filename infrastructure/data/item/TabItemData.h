/*
 * Adds a tab, a use effect and an effect amount to the plain item, with three final records that
 * each fix the tab. Only the consumable record takes its effect from the caller; the other two
 * pass None and 0, so a reader can query any item through the base without a cast. Each record has
 * one constructor without expiry and one with, and that choice passes through this base to
 * ItemData, which sets its expiry flag accordingly.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "infrastructure/data/item/ItemData.h"

namespace VRDA::Infrastructure::Data::Item {

// An item on the item screen, which has one tab per item group. TabType is the family's kind, set by
// each derived record.
class TabItemData : public ItemData {
public:
    // None is not used by the records below; each passes one of the other three.
    enum class Tab : std::int32_t { None = 0, Consume = 1, Strengthening = 2, Present = 3 };
    // Partial and full recovery are separate values, so a reader need not compare the amount
    // itself; PossessionIItemExt makes that choice.
    enum class UseEffect : std::int32_t {
        None = 0,
        TpRecovery = 1,
        TpAllRecovery = 2,
        FpRecovery = 3,
        FpAllRecovery = 4,
    };

    Tab TabType() const noexcept { return m_tabType; }
    UseEffect UseEffectType() const noexcept { return m_useEffectType; }
    // The recovery amount of recovery items.
    std::int32_t EffectValue() const noexcept { return m_effectValue; }

protected:
    // Protected, so outside code builds a tab item through a derived record, which keeps the tab
    // matched to the type.
    TabItemData(std::int32_t id, std::string name, std::string descript, std::int32_t quantity,
                std::string thumbnailId, Tab tab, UseEffect useEffect, std::int32_t effectValue)
        : ItemData(id, std::move(name), std::move(descript), quantity, std::move(thumbnailId)),
          m_tabType(tab),
          m_useEffectType(useEffect),
          m_effectValue(effectValue) {}
    TabItemData(std::int32_t id, std::string name, std::string descript, std::int32_t quantity,
                Platform::DateTime endDate, std::string thumbnailId, Tab tab, UseEffect useEffect,
                std::int32_t effectValue)
        : ItemData(id, std::move(name), std::move(descript), quantity, endDate, std::move(thumbnailId)),
          m_tabType(tab),
          m_useEffectType(useEffect),
          m_effectValue(effectValue) {}

private:
    Tab m_tabType;
    UseEffect m_useEffectType;
    // Read it together with m_useEffectType, which tells whether the amount is TP or FP; it is 0
    // for materials and presents.
    std::int32_t m_effectValue;
};

// The effect and its amount are stored as given, so the caller must pass a matching pair: by the
// rule in PossessionIItemExt, a TP amount of 50 goes with TpRecovery and 100 with TpAllRecovery.
class ConsumeTabItemData final : public TabItemData {
public:
    ConsumeTabItemData(std::int32_t id, std::string name, std::string descript, std::int32_t quantity,
                       std::string thumbnailId, UseEffect useEffect, std::int32_t effectValue)
        : TabItemData(id, std::move(name), std::move(descript), quantity, std::move(thumbnailId),
                      Tab::Consume, useEffect, effectValue) {}
    ConsumeTabItemData(std::int32_t id, std::string name, std::string descript, std::int32_t quantity,
                       Platform::DateTime endDate, std::string thumbnailId, UseEffect useEffect,
                       std::int32_t effectValue)
        : TabItemData(id, std::move(name), std::move(descript), quantity, endDate, std::move(thumbnailId),
                      Tab::Consume, useEffect, effectValue) {}
};

// Enhancement materials: no use effect.
class StrengtheningTabItemData final : public TabItemData {
public:
    StrengtheningTabItemData(std::int32_t id, std::string name, std::string descript, std::int32_t quantity,
                             std::string thumbnailId)
        : TabItemData(id, std::move(name), std::move(descript), quantity, std::move(thumbnailId),
                      Tab::Strengthening, UseEffect::None, 0) {}
    // Only the expiry differs from the constructor above; the effect stays None and the amount 0.
    StrengtheningTabItemData(std::int32_t id, std::string name, std::string descript, std::int32_t quantity,
                             Platform::DateTime endDate, std::string thumbnailId)
        : TabItemData(id, std::move(name), std::move(descript), quantity, endDate, std::move(thumbnailId),
                      Tab::Strengthening, UseEffect::None, 0) {}
};

// Presents for fighters: no use effect.
class PresentTabItemData final : public TabItemData {
public:
    PresentTabItemData(std::int32_t id, std::string name, std::string descript, std::int32_t quantity,
                       std::string thumbnailId)
        : TabItemData(id, std::move(name), std::move(descript), quantity, std::move(thumbnailId),
                      Tab::Present, UseEffect::None, 0) {}
    // The DateTime before the thumbnail id selects this overload and, through the base, marks the
    // present as expiring.
    PresentTabItemData(std::int32_t id, std::string name, std::string descript, std::int32_t quantity,
                       Platform::DateTime endDate, std::string thumbnailId)
        : TabItemData(id, std::move(name), std::move(descript), quantity, endDate, std::move(thumbnailId),
                      Tab::Present, UseEffect::None, 0) {}
};

}  // namespace VRDA::Infrastructure::Data::Item
