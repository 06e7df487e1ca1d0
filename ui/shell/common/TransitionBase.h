#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Component.h"

namespace VRDA::UI::Common {

// A cover laid over the whole screen while scenes change. Durations are seconds.
class TransitionBase : public Platform::Engine::Component {
public:
    // Reveals the scene under the cover.
    virtual Platform::Task<void> Open(float duration) = 0;
    // Covers the scene.
    virtual Platform::Task<void> Close(float duration) = 0;
};

}  // namespace VRDA::UI::Common
