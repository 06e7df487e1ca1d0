#pragma once

#include "platform/core/TimeSpan.h"
#include "platform/engine/Object.h"

namespace Platform::UI {
class Text;
}

namespace VRDA::UI::Scene::Common {

// The hour, minute and second texts of an intruder's countdown. The count runs beside its panel's
// other work, so the texts are held weakly: a count whose texts are gone writes nothing.
struct CountdownTexts {
    Platform::Engine::WeakRef<Platform::UI::Text> hour;
    Platform::Engine::WeakRef<Platform::UI::Text> minutes;
    Platform::Engine::WeakRef<Platform::UI::Text> seconds;

    // The hour text stands for the three: they live and go together.
    bool Exists() const noexcept { return static_cast<bool>(hour); }
    // Two digits each; the hours run 00 to 23, whole days are not shown.
    void Write(Platform::TimeSpan remaining) const;
    void WriteZero() const;
    void Clear() const;
};

}  // namespace VRDA::UI::Scene::Common
