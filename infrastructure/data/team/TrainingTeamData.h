#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "infrastructure/data/ViewRecord.h"

namespace VRDA::Infrastructure::Data::Team {

// One training team of three fighters.
class TrainingTeamData final {
public:
    class SlotData final {
    public:
        SlotData(std::int32_t order, std::int32_t fighterId) : m_order(order), m_fighterId(fighterId) {}

        // 1 leader, 2 second, 3 third.
        std::int32_t Order() const noexcept { return m_order; }
        // 0 when the slot is empty.
        std::int32_t FighterID() const noexcept { return m_fighterId; }
        bool IsEmpty() const noexcept { return m_fighterId < 1; }

    private:
        std::int32_t m_order;
        std::int32_t m_fighterId;
    };

    // Exactly three slots, in order 1, 2, 3.
    using Slots = std::array<Shared<SlotData>, 3>;

    TrainingTeamData(std::int32_t teamNumber, std::string name, Slots slotList)
        : m_teamNumber(teamNumber), m_name(std::move(name)), m_slotList(std::move(slotList)) {}

    // 1 to 4.
    std::int32_t TeamNumber() const noexcept { return m_teamNumber; }
    // Teams have no names yet: the builders pass the empty string.
    const std::string& Name() const noexcept { return m_name; }
    const Slots& SlotList() const noexcept { return m_slotList; }

private:
    std::int32_t m_teamNumber;
    std::string m_name;
    Slots m_slotList;
};

}  // namespace VRDA::Infrastructure::Data::Team
