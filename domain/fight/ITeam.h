#pragma once

#include <memory>
#include <vector>

#include "domain/fight/team/HP.h"

namespace VRDA::Domain::Fight {

// One side of a fight: three fighters, leader, second and third.
template <class TFighter, class TOpponent>
class ITeam {
public:
    using FighterPtr = std::shared_ptr<const TFighter>;

    virtual ~ITeam() = default;

    virtual const FighterPtr& Leader() const = 0;
    virtual const FighterPtr& Second() const = 0;
    virtual const FighterPtr& Third() const = 0;
    // The sum of the three MaxHp values. A sum past the largest float raises the value-type error.
    virtual Team::HP MaxHP() const = 0;
    // The sum of the three current HP values, likewise.
    virtual Team::HP HP() const = 0;
    // The fighters whose hit points are above 0, in team order, as they are now.
    virtual std::vector<FighterPtr> AliveFighters() const = 0;
    // Leader, second, third.
    virtual std::vector<FighterPtr> Fighters() const = 0;
};

}  // namespace VRDA::Domain::Fight
