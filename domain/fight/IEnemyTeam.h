#pragma once

#include "domain/fight/IEnemyFighter.h"
#include "domain/fight/IPlayerFighter.h"
#include "domain/fight/ITeam.h"

namespace VRDA::Domain::Fight {

// The enemy's side.
class IEnemyTeam : public ITeam<IEnemyFighter, IPlayerFighter> {};

}  // namespace VRDA::Domain::Fight
