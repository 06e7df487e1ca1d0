#pragma once

#include <cstdint>

#include "platform/engine/Math.h"

namespace Platform::Engine {
class GameObject;
}

namespace VRDA::UI::Scene::Battle::BAT002::UI {

// Where, around one fight position, an attacker runs to, effects appear and the sp-skill camera
// looks: anchor nodes of the stage's layout, of which only the local positions are read.
struct FighterPivotSet {
    std::int32_t m_fighterPosition = 0;
    Platform::Engine::GameObject* m_attackMiddlePosition1 = nullptr;
    Platform::Engine::GameObject* m_attackMiddlePosition2 = nullptr;
    Platform::Engine::GameObject* m_attackMiddlePosition3 = nullptr;
    Platform::Engine::GameObject* m_attackPosition = nullptr;
    Platform::Engine::GameObject* m_effectPosition = nullptr;
    Platform::Engine::GameObject* m_specialSkillCamera = nullptr;
    Platform::Engine::GameObject* m_specialSkillAllCamera = nullptr;
    Platform::Engine::GameObject* m_screenEffectPosition = nullptr;

    std::int32_t FighterPosition() const noexcept { return m_fighterPosition; }
    Platform::Engine::GameObject* AttackPosition() const noexcept { return m_attackPosition; }
    Platform::Engine::GameObject* EffectPosition() const noexcept { return m_effectPosition; }
    Platform::Engine::Vector3 SpecialSkillCameraPosition() const;
    Platform::Engine::Vector3 SpecialSkillAllCameraPosition() const;
    Platform::Engine::Vector3 ScreenEffectPosition() const;
    // Waypoint 3 for index 2, 2 for index 1, 1 for any other.
    Platform::Engine::Vector3 GetAttackRoutePosition(std::int32_t index) const;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
