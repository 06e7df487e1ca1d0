#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace Platform::Engine {
class GameObject;
}

namespace VRDA::UI::Scene::Battle::BAT002::UI {

// The field root under which the background and the six fighter slots stand: zoomed onto a point
// for an sp skill, shaken by hits, and put back as it was made.
class BattleFieldRoot : public Platform::Engine::Component {
public:
    // The background root, and the creation state of both roots (the layout calls it once it has
    // placed them).
    void SetBgRoot(Platform::Engine::GameObject* bgRoot);

    // Brings pos to the origin of the root's parent magnified by scale; the scale jumps at once.
    Platform::Engine::Routine NewMove(Platform::Engine::Vector3 pos, float scale, float duration);
    // A shake that starts while one runs is dropped; a paused fight freezes it where it is.
    Platform::Engine::Routine Quake(float duration, float magnitude, bool isBgQuake);
    // Back to the creation state; after the last attack the field never shakes again.
    void Reset(bool isLastAttack);

    bool IsQuake() const noexcept { return m_isQuake; }
    bool IsLastAttack() const noexcept { return m_isLastAttack; }
    Platform::Engine::GameObject* BgRoot() const noexcept { return m_bgRoot; }

private:
    Platform::Engine::GameObject* m_bgRoot = nullptr;
    Platform::Engine::Vector3 m_originPos{};
    Platform::Engine::Vector3 m_origineScale{1, 1, 1};
    Platform::Engine::Vector3 m_bgOriginPos{};
    Platform::Engine::Vector3 m_bgOrigineScale{1, 1, 1};
    bool m_isQuake = false;
    bool m_isLastAttack = false;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
