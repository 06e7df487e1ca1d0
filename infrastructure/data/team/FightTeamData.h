#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "infrastructure/data/ViewRecord.h"

namespace VRDA::Infrastructure::Data::Team {

// One fight team: three fighters, each with the owned card set on it.
class FightTeamData final {
public:
    class SlotData final {
    public:
        // An empty slot: every value 0. A slot holding a card but no fighter is built so too.
        explicit SlotData(std::int32_t order) : SlotData(order, 0, 0, 0, 0, 0) {}
        // A fighter without card.
        SlotData(std::int32_t order, std::int32_t fighterId, std::int32_t hp, std::int32_t atk,
                 std::int32_t agi)
            : SlotData(order, fighterId, hp, atk, agi, 0) {}
        SlotData(std::int32_t order, std::int32_t fighterId, std::int32_t hp, std::int32_t atk,
                 std::int32_t agi, std::int64_t cardUid)
            : m_order(order), m_fighterId(fighterId), m_cardUid(cardUid), m_hp(hp), m_atk(atk), m_agi(agi) {}

        // 1 leader, 2 second, 3 third.
        std::int32_t Order() const noexcept { return m_order; }
        // 0 when the slot is empty.
        std::int32_t FighterID() const noexcept { return m_fighterId; }
        // The owned card set on the fighter, 0 when none.
        std::int64_t CardUID() const noexcept { return m_cardUid; }
        // HP, integer part.
        std::int32_t Hp() const noexcept { return m_hp; }
        std::int32_t Atk() const noexcept { return m_atk; }
        std::int32_t Agi() const noexcept { return m_agi; }
        bool IsEmptyFighter() const noexcept { return m_fighterId < 1; }
        bool IsEmptyCard() const noexcept { return m_cardUid < 1; }

    private:
        std::int32_t m_order;
        std::int32_t m_fighterId;
        std::int64_t m_cardUid;
        std::int32_t m_hp;
        std::int32_t m_atk;
        std::int32_t m_agi;
    };

    // Exactly three slots, in order 1, 2, 3.
    using Slots = std::array<Shared<SlotData>, 3>;

    FightTeamData(std::int32_t teamNumber, std::string name, Slots slotList)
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
