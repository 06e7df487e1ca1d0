#pragma once

#include <functional>

#include "platform/engine/OwnedTask.h"

namespace Platform::Animation {
class Animator;
}
namespace Platform::Engine {
class Component;
}

namespace VRDA::UI::Scene::Card::CAR001 {

// Waits frame by frame, after each frame's late updates, until the animator's current state of
// layer 0 has played once through or until stop answers true. Content whose state never ends is
// cut off at the state's length plus a second, and logged: a presentation never holds the screen.
// Answers whether stop ended the wait.
Platform::Engine::OwnedTask<bool> WaitStateEndOrStop(Platform::Engine::Component& owner,
                                                     Platform::Animation::Animator& animator,
                                                     std::function<bool()> stop);

}  // namespace VRDA::UI::Scene::Card::CAR001
