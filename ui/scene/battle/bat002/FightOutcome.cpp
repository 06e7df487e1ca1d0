/*
 * Works out from the simulated attack results who won and how much HP each rival has left, without
 * changing its inputs.
 */
#include "ui/scene/battle/bat002/FightOutcome.h"

#include <algorithm>
#include <array>

#include "infrastructure/data/fight/FightData.h"

namespace VRDA::UI::Scene::Battle::BAT002 {

using Domain::Fight::Position;

FightOutcome FightOutcome::From(const std::vector<Domain::Fight::AttackResult>& results,
                                const Infrastructure::Data::Fight::FightData& fightData) {
    FightOutcome outcome;
    // The check for an empty list must come first, as back() on an empty vector is undefined.
    outcome.isWin = !results.empty() && results.back().IsLastAttack() &&
                    Position::IsPlayer(results.back().Attacker().Position());
    constexpr std::array enemies{Position::EnemyLeader, Position::EnemySecond, Position::EnemyThird};
    for (const Position::IType enemy : enemies) {
        const auto* fighter = fightData.EnemyFighters().Find(enemy);
        // A position without a fighter starts at 0 and still gets its entry.
        std::int64_t hp = fighter != nullptr ? fighter->Hp() : 0;
        bool dead = false;
        for (const auto& result : results) {
            for (const auto& damage : result.Damages()) {
                if (damage.Position() != enemy)
                    continue;
                hp -= damage.Damage();
                // One knockout is enough: 100 HP less 60 leaves 40, yet a knockout makes it 0.
                // Without one, hits of 60 and 70 give -30, raised to 0.
                dead = dead || damage.IsDead();
            }
        }
        outcome.enemyHpMap.Add(enemy, dead ? 0 : static_cast<std::int32_t>(std::max<std::int64_t>(hp, 0)));
    }
    return outcome;
}

}  // namespace VRDA::UI::Scene::Battle::BAT002
