#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "devtools/battle/bat002/model/DamageCalculator.h"
#include "devtools/battle/bat002/test/AttackSelectors.h"
#include "devtools/battle/bat002/test/FighterTeam.h"
#include "domain/fight/AttackResult.h"
#include "domain/fight/Positioning.h"
#include "domain/fight/SkillNumber.h"

namespace VRDA::UI::Scene::Battle::BAT002::Test {

// Turns two teams into the whole fight, action by action, as the fight playback consumes it.
class AttackResultFacotry {
public:
    struct AttackEffectData {
        std::int32_t FighterId = 0;
        Domain::Fight::SkillNumber::IType SkillNumber = Domain::Fight::SkillNumber::Normal1;
        bool IsSingle = true;
        Domain::Fight::Positioning Positioning = Domain::Fight::Positioning::Character;
        std::string AnimationName;
        float Scale = 1.0F;
    };

    AttackResultFacotry(std::shared_ptr<const Model::IAttackDamageCalculator> damageCalculator,
                        std::shared_ptr<const IAttackSkillSelector> skillSelector,
                        std::shared_ptr<const IAttackTargetSelector> targetSelector)
        : m_damageCalculator(std::move(damageCalculator)),
          m_skillSelector(std::move(skillSelector)),
          m_targetSelector(std::move(targetSelector)) {}

    // The effect entries of the fighters 101 to 106, ten each.
    static std::vector<AttackEffectData> CreateAllAttackEffect();

    // Round after round until one team is wiped out; the fighters keep what the fight did to them.
    // Teams that cannot decide the fight end after the domain's round bounds, with an error in the
    // log and the actions so far, none of them the last.
    std::vector<Domain::Fight::AttackResult> CreateAllAttackResults(const FighterTeam& playerTeam,
                                                                    const FighterTeam& enemyTeam) const;

private:
    std::shared_ptr<const Model::IAttackDamageCalculator> m_damageCalculator;
    std::shared_ptr<const IAttackSkillSelector> m_skillSelector;
    std::shared_ptr<const IAttackTargetSelector> m_targetSelector;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::Test
