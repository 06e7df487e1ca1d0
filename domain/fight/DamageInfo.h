#pragma once

#include <cstdint>

#include "domain/fight/Position.h"

namespace VRDA::Domain::Fight {

// One opponent hit by an action: its slot, the damage rounded up (not capped by the hit points
// it had left), and whether the hit knocked it out.
class DamageInfo {
public:
    DamageInfo(Fight::Position::IType position, std::int32_t damage, bool isDead) noexcept
        : m_position(position), m_damage(damage), m_isDead(isDead) {}

    Fight::Position::IType Position() const noexcept { return m_position; }
    std::int32_t Damage() const noexcept { return m_damage; }
    bool IsDead() const noexcept { return m_isDead; }

    friend bool operator==(const DamageInfo&, const DamageInfo&) = default;

private:
    Fight::Position::IType m_position;
    std::int32_t m_damage;
    bool m_isDead;
};

}  // namespace VRDA::Domain::Fight
