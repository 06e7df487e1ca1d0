/*
 * Makes a fighter's two choices, which attack to use and whom to hit, by weighted random draws.
 * Both selectors are stateless and read the fighters as they are at the call, so gauge and HP must
 * be up to date.
 */
#include "devtools/battle/bat002/test/AttackSelectors.h"

#include <algorithm>

#include "domain/algorithm/ramdom/WeightListExt.h"
#include "domain/algorithm/ramdom/Weighted.h"
#include "platform/core/Exceptions.h"

namespace VRDA::UI::Scene::Battle::BAT002::Test {

namespace {

using Domain::Algorithm::Ramdom::Weighted;
using FighterPtr = std::shared_ptr<Model::IFighterWithStatus>;

}  // namespace

std::shared_ptr<const IAttackSkill> AttackSkillSelector::SelectAttackSkill(
    const Model::IFighterWithStatus& fighter) const {
    if (fighter.IsSpecialSkillReady()) {
        return fighter.SpecialSkill();
    }
    const std::vector<Weighted<std::shared_ptr<const IAttackSkill>>> attacks{
        {3, fighter.Normal1()}, {3, fighter.Normal2()}, {2, fighter.Skill1()}, {2, fighter.Skill2()}};
    return Domain::Algorithm::Ramdom::WeightListExt::GetRandom(attacks).Value();
}

FighterPtr AttackTargetSelector::SelectAttackTarget(const std::vector<FighterPtr>& fighters) const {
    if (fighters.empty()) {
        throw Platform::InvalidOperationException("no fighter to attack");
    }
    std::vector<Weighted<FighterPtr>> anyone;
    for (const FighterPtr& fighter : fighters) {
        anyone.emplace_back(1, fighter);
    }
    // Sorts a copy, leaving the caller's list in team order; the stable sort keeps that order
    // among equal HP.
    std::vector<FighterPtr> byHp = fighters;
    std::stable_sort(byHp.begin(), byHp.end(), [](const FighterPtr& left, const FighterPtr& right) {
        return left->HP() < right->HP();
    });
    // The weakest fighter is in both groups. With three candidates it is hit with a chance of 0.7
    // + 0.3 / 3 = 0.8, the other two with 0.1 each.
    const std::vector<Weighted<std::vector<Weighted<FighterPtr>>>> groups{
        {3, anyone}, {7, {Weighted<FighterPtr>(1, byHp.front())}}};
    const auto group = Domain::Algorithm::Ramdom::WeightListExt::GetRandom(groups);
    return Domain::Algorithm::Ramdom::WeightListExt::GetRandom(group.Value()).Value();
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::Test
