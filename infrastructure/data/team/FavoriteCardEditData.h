#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"

namespace VRDA::Infrastructure::Data::Team {

// The favourite-card team: the three cards the home screen shows.
class FavoriteCardEditData final {
public:
    class SlotData final {
    public:
        // Whether the card is shown in its awakened look.
        enum class AwakeningState : std::int32_t { Before = 0, After = 1 };

        SlotData(std::int32_t order, std::int64_t cardUid, AwakeningState state)
            : m_order(order), m_cardUid(cardUid), m_state(state) {}

        // 1, 2 or 3.
        std::int32_t Order() const noexcept { return m_order; }
        // 0 when the slot is empty.
        std::int64_t CardUID() const noexcept { return m_cardUid; }
        // Before for an empty slot.
        AwakeningState State() const noexcept { return m_state; }
        bool IsEmpty() const noexcept { return m_cardUid < 1; }

    private:
        std::int32_t m_order;
        std::int64_t m_cardUid;
        AwakeningState m_state;
    };

    // Exactly three slots, in order 1, 2, 3.
    using Slots = std::array<Shared<SlotData>, 3>;

    explicit FavoriteCardEditData(Slots slotList) : m_slotList(std::move(slotList)) {}

    const Slots& SlotList() const noexcept { return m_slotList; }

private:
    Slots m_slotList;
};

}  // namespace VRDA::Infrastructure::Data::Team
