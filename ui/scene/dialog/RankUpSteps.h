#pragma once

#include <string>

#include "platform/animation/AnimationWaits.h"
#include "platform/animation/Animator.h"
#include "platform/engine/FrameWaits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The steps the rank-up dialogs share.
namespace VRDA::UI::Scene::Dialog {

inline void WriteNumber(Platform::UI::Text* text, int value) {
    if (text) {
        text->SetText(std::to_string(value));
    }
}

inline void SetInteractable(Platform::UI::Button* button, bool interactable) {
    if (button) {
        button->SetInteractable(interactable);
    }
}

// One frame: resumed after the frame's LateUpdate.
inline Platform::Engine::FrameWait OneFrame() {
    return Platform::Engine::NextFrame(Platform::Engine::LoopTiming::LateUpdate);
}

// Until the animator's current state ends. The rank-up content may lack a state or loop it; an
// unbounded wait would then hold the result screen for good, so the wait is bounded (the state's
// length plus a second) and logs when the bound ends it.
inline Platform::Animation::AnimationWait StateEnd(Platform::Animation::Animator& animator) {
    return Platform::Animation::WaitForStateEnd(animator);
}

}  // namespace VRDA::UI::Scene::Dialog
