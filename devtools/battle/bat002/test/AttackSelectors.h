#pragma once

#include <memory>
#include <vector>

#include "devtools/battle/bat002/model/IFighterWithStatus.h"

namespace VRDA::UI::Scene::Battle::BAT002::Test {

class IAttackSkillSelector {
public:
    virtual ~IAttackSkillSelector() = default;
    virtual std::shared_ptr<const IAttackSkill> SelectAttackSkill(
        const Model::IFighterWithStatus& fighter) const = 0;
};

class IAttackTargetSelector {
public:
    virtual ~IAttackTargetSelector() = default;
    virtual std::shared_ptr<Model::IFighterWithStatus> SelectAttackTarget(
        const std::vector<std::shared_ptr<Model::IFighterWithStatus>>& fighters) const = 0;
};

// The special skill on a full gauge; otherwise normal attack 1 or 2 (3 in 10 each) or skill 1 or
// 2 (2 in 10 each), drawn from the domain's random provider.
class AttackSkillSelector final : public IAttackSkillSelector {
public:
    std::shared_ptr<const IAttackSkill> SelectAttackSkill(
        const Model::IFighterWithStatus& fighter) const override;
};

// 3 in 10 any candidate, 7 in 10 the one with the least HP (the first in team order on a tie).
// An empty list throws InvalidOperationException.
class AttackTargetSelector final : public IAttackTargetSelector {
public:
    std::shared_ptr<Model::IFighterWithStatus> SelectAttackTarget(
        const std::vector<std::shared_ptr<Model::IFighterWithStatus>>& fighters) const override;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::Test
