/*
 * Splits a remaining time into three separately held texts, and skips the formatting once the hour
 * text is gone.
 */
#include "ui/scene/common/Countdown.h"

#include <string>

#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Common {

namespace {

void Set(const Platform::Engine::WeakRef<Platform::UI::Text>& text, const std::string& value) {
    if (Platform::UI::Text* alive = text.Get()) {
        alive->SetText(value);
    }
}

}  // namespace

void CountdownTexts::Write(Platform::TimeSpan remaining) const {
    if (!Exists()) {
        return;
    }
    Set(hour, remaining.ToString("hh"));
    Set(minutes, remaining.ToString("mm"));
    Set(seconds, remaining.ToString("ss"));
}

void CountdownTexts::WriteZero() const {
    Write(Platform::TimeSpan());
}

// Needs no Exists check, because Set resolves each reference by itself and passes over one that is
// gone.
void CountdownTexts::Clear() const {
    Set(hour, "");
    Set(minutes, "");
    Set(seconds, "");
}

}  // namespace VRDA::UI::Scene::Common
