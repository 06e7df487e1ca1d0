#pragma once

#include <cstdint>

#include "domain/fight/Position.h"
#include "domain/fighter/FighterId.h"

namespace VRDA::Domain::Fight {

// Who acted, and how its special gauge moved: the rise (0 to 100) for a normal attack or skill,
// -100 for a special skill.
class Attacker {
public:
    Attacker(Domain::Fighter::FighterId fighterId, Fight::Position::IType position,
             std::int32_t spIncreasePoint) noexcept
        : m_fighterId(fighterId), m_position(position), m_spIncreasePoint(spIncreasePoint) {}

    Domain::Fighter::FighterId FighterId() const noexcept { return m_fighterId; }
    Fight::Position::IType Position() const noexcept { return m_position; }
    std::int32_t SPIncreasePoint() const noexcept { return m_spIncreasePoint; }

    friend bool operator==(const Attacker&, const Attacker&) = default;

private:
    Domain::Fighter::FighterId m_fighterId;
    Fight::Position::IType m_position;
    std::int32_t m_spIncreasePoint;
};

}  // namespace VRDA::Domain::Fight
