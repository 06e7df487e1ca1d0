#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Engine {
class Component;
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::UI {
class CanvasGroup;
}

namespace VRDA::UI::Scene::Common {

// One slide-and-fade of a part of the screens' frame (header panels, footer menus, clock panels,
// navigation bar, dimming background).
struct FrameMotion {
    // Moved from basePos to targetPos; null moves nothing.
    Platform::Engine::Transform* transform = nullptr;
    Platform::Engine::Vector3 basePos{};
    Platform::Engine::Vector3 targetPos{};
    // Faded from fromAlpha to toAlpha; null fades nothing.
    Platform::UI::CanvasGroup* canvasGroup = nullptr;
    float fromAlpha = 0;
    float toAlpha = 1;
    float time = 0.1f;
};

// Runs motion: each step adds the frame's scaled delta time to the elapsed time, places the
// transform at the spherical interpolation of the two positions at elapsed / time (clamped to 1)
// and sets the alpha at the linear one, then waits for the next frame's late update. The first
// step is taken in the frame of the call; the motion ends in the step whose elapsed time reaches
// time. It ends with owner.
Platform::Engine::OwnedTask<void> RunFrameMotion(Platform::Engine::Component& owner, FrameMotion motion);

// A panel of the frame slid from basePos to targetPos: one shown is activated first and fades in,
// one hidden fades out and is deactivated at the end. It ends with owner.
Platform::Engine::OwnedTask<void> SlidePanel(Platform::Engine::Component& owner,
                                             Platform::Engine::GameObject& panel,
                                             Platform::UI::CanvasGroup* canvasGroup, float time,
                                             Platform::Engine::Vector3 basePos,
                                             Platform::Engine::Vector3 targetPos, bool isShow);

}  // namespace VRDA::UI::Scene::Common
