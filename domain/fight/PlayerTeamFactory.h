#pragma once

#include <memory>

#include "domain/fight/IPlayerTeam.h"

namespace VRDA::Domain::Fight {

// Builds the player's side of a fight. It checks nothing: a missing fighter fails when the team
// or the fight reads it.
class PlayerTeamFactory {
public:
    PlayerTeamFactory() = delete;

    static std::shared_ptr<const IPlayerTeam> Create(Domain::Team::TeamNumber teamNumber,
                                                     std::shared_ptr<const IPlayerFighter> leader,
                                                     std::shared_ptr<const IPlayerFighter> second,
                                                     std::shared_ptr<const IPlayerFighter> third);
};

}  // namespace VRDA::Domain::Fight
