#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Engine {
class Component;
class Transform;
}  // namespace Platform::Engine
namespace Platform::UI {
class CanvasGroup;
}

namespace VRDA::UI::Scene::Fighter::FIG001::UI {

// A straight slide of a local position, and optionally a fade, as the fighter screen moves its parts:
// while the elapsed time is below the duration, the frame's scaled time is added, the position (and
// alpha) set at elapsed / duration clamped to 1, and the next frame's late update awaited. The first
// step is taken in the frame of the call and the last lands exactly on the end. A second slide of the
// same object runs beside the first. It ends with owner.
struct FighterSlide {
    Platform::Engine::Transform* transform = nullptr;
    Platform::Engine::Vector3 from{};
    Platform::Engine::Vector3 to{};
    float duration = 0;
    Platform::UI::CanvasGroup* canvasGroup = nullptr;
    float fromAlpha = 1;
    float toAlpha = 1;
};

Platform::Engine::OwnedTask<void> RunFighterSlide(Platform::Engine::Component& owner, FighterSlide slide);

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
