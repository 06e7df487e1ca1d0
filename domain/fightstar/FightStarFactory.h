/*
 * Hands out shared, read-only IFightStar objects through one static function; the deleted
 * constructor rules out instances.
 */
#pragma once

#include <memory>

#include "domain/fightstar/IFightStar.h"

namespace VRDA::Domain::FightStar {

class FightStarFactory {
public:
    FightStarFactory() = delete;

    static std::shared_ptr<const IFightStar> Create(FightStar::Quantity quantity);

private:
    class FightStarImpl;
};

}  // namespace VRDA::Domain::FightStar
