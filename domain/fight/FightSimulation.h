#pragma once

#include <cstdint>
#include <vector>

#include "domain/fight/AttackResult.h"
#include "domain/fight/IEnemyTeam.h"
#include "domain/fight/IPlayerTeam.h"
#include "domain/system/IResult.h"

// The on-device three-against-three fight: the server sends the two teams, the device plays the
// whole fight and reports only the outcome, so this must be exactly the server's own fight.
namespace VRDA::Domain::Fight::FightSimulation {

// A fight in which no hit points change for this many rounds in a row cannot be decided (nobody
// can damage anybody, or the damage is lost in the rounding of huge hit points); it ends as a
// failure instead of running for ever. A real fight changes hit points in every round.
inline constexpr std::int32_t ROUNDS_WITHOUT_HP_CHANGE_LIMIT = 100;
// No real fight comes near this many rounds; starting data that would is refused likewise.
inline constexpr std::int32_t ROUND_LIMIT = 10000;

// Every action of the fight of these two teams, in order. The teams are left as they are; each
// call plays a new fight from the same start. A fight already decided has no actions.
//
// Broken starting data raises: a team without three fighters (NullReferenceException), a fighter
// standing on a slot other than its own or a skill number the fight does not know, including
// the empty pick of a fighter without skill weights (InvalidOperationException), an alive
// fighter with MaxHp 0 when it is chosen among the weakest (the value-type error). A fight that
// cannot end answers the unexpected failure.
System::IResult<std::vector<AttackResult>> GetAttackResults(const IPlayerTeam& playerTeam,
                                                            const IEnemyTeam& enemyTeam);

}  // namespace VRDA::Domain::Fight::FightSimulation
