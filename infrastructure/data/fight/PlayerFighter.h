#pragma once

#include <cstdint>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/fight/BuffData.h"

namespace VRDA::Infrastructure::Data::Fight {

// A player fighter as the fight starts.
class PlayerFighter {
public:
    // The gauge comes last, after the buff.
    PlayerFighter(Card::CardData::Attribute attribute, Card::CardData::Rarity rarity, std::int32_t hp,
                  Shared<BuffData> buff, std::int32_t power)
        : m_attribute(attribute), m_rairty(rarity), m_hp(hp), m_power(power), m_buff(std::move(buff)) {}

    // The attribute and rarity of the card on the fighter's position.
    Card::CardData::Attribute Attribute() const noexcept { return m_attribute; }
    Card::CardData::Rarity Rairty() const noexcept { return m_rairty; }
    // The starting HP, integer part.
    std::int32_t Hp() const noexcept { return m_hp; }
    // The special gauge at the start, 0 to 100.
    std::int32_t Power() const noexcept { return m_power; }
    const Shared<BuffData>& Buff() const noexcept { return m_buff; }

private:
    Card::CardData::Attribute m_attribute;
    Card::CardData::Rarity m_rairty;
    std::int32_t m_hp;
    std::int32_t m_power;
    Shared<BuffData> m_buff;
};

// An enemy fighter as the fight starts.
class EnemyFighter {
public:
    EnemyFighter(std::int32_t hp, Shared<BuffData> buff) : m_hp(hp), m_buff(std::move(buff)) {}

    std::int32_t Hp() const noexcept { return m_hp; }
    const Shared<BuffData>& Buff() const noexcept { return m_buff; }

private:
    std::int32_t m_hp;
    Shared<BuffData> m_buff;
};

}  // namespace VRDA::Infrastructure::Data::Fight
