/*
 * Types a line into the text field by showing a growing prefix, with m_drawCount as the shared
 * position that lets Cancel finish the line while ShowSerihu is waiting.
 */
#include "ui/scene/fighter/fig001/ui/FighterInteractSerihuControl.h"

#include <chrono>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"
#include "platform/engine/FrameWaits.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Fighter::FIG001::UI {

Platform::Engine::OwnedTask<void> FighterInteractSerihuControl::SetSerihu(std::string serihu,
                                                                          Platform::CancellationToken token) {
    m_drawString = std::move(serihu);
    m_drawCount = 1;
    Platform::Engine::OwnedTask<void> typing = ShowSerihu(std::move(token));
    co_await typing;
}

Platform::Engine::OwnedTask<void> FighterInteractSerihuControl::ShowSerihu(
    Platform::CancellationToken token) {
    // Counted in UTF-16 units, as m_drawCount is. A line of 3 units shows 1, 2, then 3 units with
    // a 100 ms wait after each; an empty line skips the loop.
    const std::size_t length = Platform::Text::Utf16Length(m_drawString);
    try {
        while (m_drawCount <= length) {
            if (m_serihuText)
                m_serihuText->SetText(std::string(Platform::Text::TakeUtf16(m_drawString, m_drawCount)));
            auto wait = Platform::Engine::Delay(std::chrono::milliseconds(SERIHU_SPEEDTIME), token);
            co_await wait;
            ++m_drawCount;
        }
    } catch (const Platform::OperationCanceledException&) {
        // A cancelled line is shown whole; cancelling is no error.
    }
    Cancel();
}

void FighterInteractSerihuControl::Cancel() {
    if (m_serihuText)
        m_serihuText->SetText(m_drawString);
    // Moves the count to the end, so a typing loop that wakes from its wait steps past the length
    // and stops.
    m_drawCount = Platform::Text::Utf16Length(m_drawString);
}

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
