#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::UI {
class CanvasGroup;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Component::Serif {

// A speech bubble that fades a line in, keeps it and fades it out. A new line given with a
// duration ends the display before it at once; a line given with the caller's token ends early
// only by that token.
class SerifControl : public Platform::Engine::Component {
public:
    // Seconds a fade over the full alpha range takes.
    static constexpr float SHOW_SPEECH_DURATION = 0.2f;
    // Milliseconds a line stays when the caller gives no duration.
    static constexpr std::int32_t DISPLAY_SPEECH_DURATION = 5000;

    // Either may be absent: without a text nothing is shown, without a bubble nothing fades.
    SerifControl(Platform::UI::CanvasGroup* canvasGroup, Platform::UI::Text* text)
        : m_canvasGroup(canvasGroup), m_text(text) {}

    // Ends once the line has been shown and hidden, or cut short.
    Platform::Task<void> SetSerif(std::string text, std::int32_t duration);
    // True when the line was shown and hidden in full, false when token cut it short.
    Platform::Task<bool> SetSerif(std::string text, Platform::CancellationToken token);
    // Ends the display at once.
    void Cancel();

    bool IsDraw() const noexcept { return m_isDraw; }

private:
    Platform::Engine::OwnedTask<bool> CallTouchInterface(Platform::CancellationToken token,
                                                         std::int32_t duration);
    Platform::Engine::OwnedTask<void> Show(Platform::CancellationToken token);
    Platform::Engine::OwnedTask<void> Hide(Platform::CancellationToken token);
    float Alpha() const;
    void SetAlpha(float alpha);
    // Cancels the display before and puts the new line in.
    void BeginLine(std::string text);

    Platform::UI::CanvasGroup* m_canvasGroup;
    Platform::UI::Text* m_text;
    std::optional<Platform::CancellationTokenSource> m_tokenSource;
    bool m_isDraw = false;
};

}  // namespace VRDA::UI::Component::Serif
