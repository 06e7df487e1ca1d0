#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/PointerInput.h"

namespace Platform::UI {

// Takes every press on its object and does nothing with it. A graphic without a handler lets a
// press through to a button whose rectangle holds it, so a dim or a touch mask the size of the
// screen, laid over a screen-wide tap area, would pass each press on to it; with this it keeps them.
class PressStop : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(Engine::PointerEventData&) override {}
};

}  // namespace Platform::UI
