#pragma once

#include "domain/fightstar/Quantity.h"

namespace VRDA::Domain::FightStar {

// An amount of fight stars held or needed: the player's stock, a price or a requirement, by context.
class IFightStar {
public:
    virtual ~IFightStar() = default;

    virtual FightStar::Quantity Quantity() const = 0;
};

}  // namespace VRDA::Domain::FightStar
