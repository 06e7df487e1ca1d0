#pragma once

#include "platform/engine/Component.h"

namespace Platform::Engine {
class RectTransform;
}

namespace VRDA::UI::Common {

// Fills the space around the game screen with bars: at the sides when the canvas is wider than
// the game screen, above and below otherwise.
class ScreenFrame : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::Engine::RectTransform* canvasTransform = nullptr;
        Platform::Engine::RectTransform* gameScreenTransform = nullptr;
        Platform::Engine::RectTransform* topFrame = nullptr;
        Platform::Engine::RectTransform* bottomFrame = nullptr;
        Platform::Engine::RectTransform* leftFrame = nullptr;
        Platform::Engine::RectTransform* rightFrame = nullptr;
    };

    explicit ScreenFrame(Parts parts) : m_parts(parts) {}

protected:
    void Start() override;

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Common
