/*
 * Reads the local positions of the stage's anchor nodes, each relative to its own parent. All the
 * getters go through LocalOf, which throws for a missing node, since a zero vector would pass for
 * a real place.
 */
#include "ui/scene/battle/bat002/ui/FighterPivotSet.h"

#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace VRDA::UI::Scene::Battle::BAT002::UI {
namespace {

Platform::Engine::Vector3 LocalOf(const Platform::Engine::GameObject* node) {
    if (node == nullptr)
        throw Platform::InvalidOperationException("an anchor of the stage's layout is missing");
    return node->GetTransform().LocalPosition();
}

}  // namespace

Platform::Engine::Vector3 FighterPivotSet::SpecialSkillCameraPosition() const {
    return LocalOf(m_specialSkillCamera);
}
Platform::Engine::Vector3 FighterPivotSet::SpecialSkillAllCameraPosition() const {
    return LocalOf(m_specialSkillAllCamera);
}
Platform::Engine::Vector3 FighterPivotSet::ScreenEffectPosition() const {
    return LocalOf(m_screenEffectPosition);
}
// The index is not range-checked: -1 or 5 gives the first waypoint, so a wrong index shows up as a
// wrong route, not an error.
Platform::Engine::Vector3 FighterPivotSet::GetAttackRoutePosition(std::int32_t index) const {
    if (index == 2)
        return LocalOf(m_attackMiddlePosition3);
    if (index == 1)
        return LocalOf(m_attackMiddlePosition2);
    return LocalOf(m_attackMiddlePosition1);
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
