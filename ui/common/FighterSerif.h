#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Platform::UI {
class Text;
}

// The yell balloon beside a fighter: shows a line, drifts right for three seconds of unscaled
// time (so also at double playback speed) and hides. Each show starts where the first began.
class FighterSerif : public Platform::Engine::Component {
public:
    static constexpr float MAX_YELL_SERIF_MOVE_TIME = 3.0f;
    // Local units per frame, not per second.
    static constexpr float MAX_YELL_SERIF_MOVE_SPEED = 0.16f;

    explicit FighterSerif(Platform::UI::Text* serifText) : m_serifText(serifText) {}

    void SetSerifText(std::string serifText);
    // The caller starts it on a component of its own and waits for it; it ends with the balloon
    // hidden and back where the show began.
    Platform::Engine::Routine ShowMaxYellSerif();

private:
    Platform::UI::Text* m_serifText;
};
