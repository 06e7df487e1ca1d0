#pragma once

#include "domain/fight/IEnemyFighter.h"
#include "domain/fight/IPlayerFighter.h"
#include "domain/fight/ITeam.h"
#include "domain/team/TeamNumber.h"

namespace VRDA::Domain::Fight {

// The player's side, with the number of the team it was formed from.
class IPlayerTeam : public ITeam<IPlayerFighter, IEnemyFighter> {
public:
    virtual Domain::Team::TeamNumber TeamNumber() const = 0;
};

}  // namespace VRDA::Domain::Fight
