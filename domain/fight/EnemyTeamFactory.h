#pragma once

#include <memory>

#include "domain/fight/IEnemyTeam.h"

namespace VRDA::Domain::Fight {

// Builds the enemy's side of a fight. It checks nothing: a missing fighter fails when the team
// or the fight reads it.
class EnemyTeamFactory {
public:
    EnemyTeamFactory() = delete;

    static std::shared_ptr<const IEnemyTeam> Create(std::shared_ptr<const IEnemyFighter> leader,
                                                    std::shared_ptr<const IEnemyFighter> second,
                                                    std::shared_ptr<const IEnemyFighter> third);
};

}  // namespace VRDA::Domain::Fight
