#pragma once

#include <cstdint>

#include "domain/fight/Position.h"

namespace VRDA::UI::Scene::Battle::BAT002::Test {

// The buffs of one fight slot: fractions (0.1 is ten per cent more) and a starting gauge.
class FighterBuff {
public:
    FighterBuff(Domain::Fight::Position::IType position, float attack, float hp, float agility, float defence,
                std::int32_t gauge)
        : m_position(position),
          m_attack(attack),
          m_hp(hp),
          m_agility(agility),
          m_defence(defence),
          m_gauge(gauge) {}

    Domain::Fight::Position::IType Position() const noexcept { return m_position; }
    float Attack() const noexcept { return m_attack; }
    float HP() const noexcept { return m_hp; }
    float Agility() const noexcept { return m_agility; }
    float Defence() const noexcept { return m_defence; }
    std::int32_t Gauge() const noexcept { return m_gauge; }

    // The sums of two buffs of the same slot; a buff of another slot is refused (logged) and this
    // one answered unchanged.
    FighterBuff Merge(const FighterBuff& other) const;
    // Five log lines: the four fractions in per cent, then the gauge.
    void Dump() const;

private:
    Domain::Fight::Position::IType m_position;
    float m_attack;
    float m_hp;
    float m_agility;
    float m_defence;
    std::int32_t m_gauge;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::Test
