#pragma once

#include <cstdint>
#include <vector>

#include "domain/fight/AttackResult.h"
#include "infrastructure/api/IEventApi.h"

namespace VRDA::Infrastructure::Data::Fight {
class FightData;
}

namespace VRDA::UI::Scene::Battle::BAT002 {

// What the end of a fight reports, taken from the simulated results rather than from the stage:
// content whose effects carry no hits moves no HP on screen, and must not turn a loss into a win.
struct FightOutcome {
    using EnemyHpMap = Infrastructure::Api::IEventApi::EnemyHpDictionary;

    bool isWin = false;
    // The three enemy positions in order: starting HP less the damage dealt, not below 0; 0 once
    // knocked out.
    EnemyHpMap enemyHpMap;

    // Won exactly when the last result ends the fight and the player's side made it; an empty fight
    // is lost.
    static FightOutcome From(const std::vector<Domain::Fight::AttackResult>& results,
                             const Infrastructure::Data::Fight::FightData& fightData);
};

}  // namespace VRDA::UI::Scene::Battle::BAT002
