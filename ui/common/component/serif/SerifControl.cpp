#include "ui/common/component/serif/SerifControl.h"

#include <algorithm>
#include <chrono>

#include "platform/core/Exceptions.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Component::Serif {

using Platform::CancellationToken;
using Platform::Task;
using Platform::Engine::LoopTiming;
using Platform::Engine::OwnedTask;

float SerifControl::Alpha() const {
    return m_canvasGroup ? m_canvasGroup->Alpha() : 0;
}

void SerifControl::SetAlpha(float alpha) {
    if (m_canvasGroup) {
        m_canvasGroup->SetAlpha(alpha);
    }
}

void SerifControl::BeginLine(std::string text) {
    if (m_tokenSource) {
        // The display it belonged to resets itself (alpha 0, not drawing) when it next resumes.
        m_tokenSource->Cancel();
    }
    m_tokenSource.emplace();
    m_text->SetText(std::move(text));
}

// The display's coroutines are owned by the bubble: one destroyed during a display (its screen
// left) ends them quietly at their next wait, and the line the caller awaited ends cancelled.

Task<void> SerifControl::SetSerif(std::string text, std::int32_t duration) {
    if (!m_text) {
        co_return;
    }
    BeginLine(std::move(text));
    Task<bool> display = CallTouchInterface(m_tokenSource->Token(), duration);
    co_await display;
}

Task<bool> SerifControl::SetSerif(std::string text, CancellationToken token) {
    if (!m_text) {
        co_return true;
    }
    BeginLine(std::move(text));
    // Only the caller's token ends this display early; the new source is there for Cancel.
    Task<bool> display = CallTouchInterface(std::move(token), DISPLAY_SPEECH_DURATION);
    co_return co_await display;
}

void SerifControl::Cancel() {
    if (!m_tokenSource) {
        return;
    }
    m_tokenSource->Cancel();
    SetAlpha(0);
    m_isDraw = false;
}

OwnedTask<bool> SerifControl::CallTouchInterface(CancellationToken token, std::int32_t duration) {
    try {
        while (m_isDraw) {
            auto frame = Platform::Engine::NextFrame(LoopTiming::LateUpdate, token);
            co_await frame;
        }
        Task<void> show = Show(token);
        co_await show;
        auto hold = Platform::Engine::Delay(std::chrono::milliseconds(std::max(duration, 0)),
                                            Platform::Engine::DelayType::Scaled, token, LoopTiming::Update);
        co_await hold;
        Task<void> hide = Hide(token);
        co_await hide;
        co_return true;
    } catch (const Platform::OperationCanceledException&) {
        // Falls through to the reset below: no await may run inside a handler.
    }
    SetAlpha(0);
    m_isDraw = false;
    co_return false;
}

OwnedTask<void> SerifControl::Show(CancellationToken token) {
    m_isDraw = true;
    const float from = Alpha();
    const float duration = (1 - from) * SHOW_SPEECH_DURATION;
    // The first step runs in the calling frame; a bubble already shown is done at once.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Platform::Engine::Time::DeltaTime();
        SetAlpha(std::clamp(from + (1 - from) * (elapsed / duration), 0.0f, 1.0f));
        auto frame = Platform::Engine::NextFrame(LoopTiming::LateUpdate, token);
        co_await frame;
    }
}

OwnedTask<void> SerifControl::Hide(CancellationToken token) {
    if (!m_canvasGroup) {
        co_return;
    }
    const float from = Alpha();
    const float duration = from * SHOW_SPEECH_DURATION;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Platform::Engine::Time::DeltaTime();
        SetAlpha(std::clamp(from - from * (elapsed / duration), 0.0f, 1.0f));
        auto frame = Platform::Engine::NextFrame(LoopTiming::LateUpdate, token);
        co_await frame;
    }
    m_isDraw = false;
}

}  // namespace VRDA::UI::Component::Serif
