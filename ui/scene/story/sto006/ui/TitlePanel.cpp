/*
 * Animates the episode's title band by resizing its image and changing the alpha of the image and
 * the text. Init records the laid-out size, which the other steps scale from, so it has to run
 * first. TitleInit then shows the band flat and opaque, and TitleRun opens, holds and fades it.
 * Parts are checked for null before use, so a layout lacking one keeps the same timing. A finished
 * run leaves the band inactive and the text empty, so the title must be set again before the next.
 */
#include "ui/scene/story/sto006/ui/TitlePanel.h"

#include <algorithm>
#include <chrono>

#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

using Platform::Engine::LoopTiming;

void TitlePanel::Init() {
    if (m_parts.titleImageRect != nullptr) {
        // Has to be read while the band still has its full height: after TitleInit the height is
        // 0, and that would be recorded as the size to open to.
        m_defaultTitleSize = m_parts.titleImageRect->SizeDelta();
    }
    if (m_parts.titleImage != nullptr) {
        m_parts.titleImage->GetGameObject().SetActive(false);
    }
    SetTitleText("");
}

void TitlePanel::SetTitleText(const std::string& title) {
    if (m_parts.titleText != nullptr) {
        m_parts.titleText->SetText(title);
    }
}

void TitlePanel::TitleInit() {
    if (m_parts.titleImageRect != nullptr) {
        m_parts.titleImageRect->SetSizeDelta({m_defaultTitleSize.x, 0});
    }
    if (m_parts.titleImage != nullptr) {
        Platform::UI::Color color = m_parts.titleImage->GetColor();
        color.a = TITLE_ALPHA;
        m_parts.titleImage->SetColor(color);
        m_parts.titleImage->GetGameObject().SetActive(true);
    }
    if (m_parts.titleText != nullptr) {
        Platform::UI::Color color = m_parts.titleText->GetColor();
        color.a = TITLE_ALPHA;
        m_parts.titleText->SetColor(color);
    }
}

bool TitlePanel::IsBandShown() const {
    return m_parts.titleImage != nullptr && m_parts.titleImage->GetGameObject().ActiveSelf();
}

Platform::Engine::OwnedTask<void> TitlePanel::TitleRun(float speed) {
    // Guards the divisions below against 0. At speed 2 the band opens in 0.15 s, holds for 1.5 s
    // and fades in 0.2 s.
    const float divisor = speed == 0 ? NORMAL_SPEED : speed;
    const float appear = TITLE_APPEAR_TIME / divisor;
    float elapsed = 0;
    while (elapsed < appear) {
        elapsed += Platform::Engine::Time::FixedDeltaTime();
        if (m_parts.titleImageRect != nullptr) {
            // The last step may overshoot, hence the clamp: with an opening of 0.3 and steps of
            // 0.2, the height goes to two thirds, then to full instead of four thirds.
            m_parts.titleImageRect->SetSizeDelta(
                {m_defaultTitleSize.x, m_defaultTitleSize.y * std::min(elapsed / appear, 1.0f)});
        }
        co_await Platform::Engine::NextFrame(LoopTiming::EndOfFrame);
    }
    if (m_parts.titleImageRect != nullptr) {
        m_parts.titleImageRect->SetSizeDelta(m_defaultTitleSize);
    }
    const auto hold = std::chrono::milliseconds(static_cast<long long>(TITLE_WAIT_TIME / divisor * 1000));
    co_await Platform::Engine::Delay(hold);
    // Taken once, after the hold, so the fade keeps the colours' red, green and blue and replaces
    // only the alpha. White merely fills in for a missing part and is never drawn.
    const Platform::UI::Color imageColor =
        m_parts.titleImage != nullptr ? m_parts.titleImage->GetColor() : Platform::UI::Color::White();
    const Platform::UI::Color textColor =
        m_parts.titleText != nullptr ? m_parts.titleText->GetColor() : Platform::UI::Color::White();
    const float disappear = TITLE_DISAPPEAR_TIME / divisor;
    elapsed = 0;
    while (elapsed < disappear) {
        elapsed += Platform::Engine::Time::FixedDeltaTime();
        const float alpha = std::max(0.0f, 1 - elapsed / disappear);
        if (m_parts.titleImage != nullptr) {
            m_parts.titleImage->SetColor({imageColor.r, imageColor.g, imageColor.b, alpha});
        }
        if (m_parts.titleText != nullptr) {
            m_parts.titleText->SetColor({textColor.r, textColor.g, textColor.b, alpha});
        }
        co_await Platform::Engine::NextFrame(LoopTiming::EndOfFrame);
    }
    if (m_parts.titleImage != nullptr) {
        m_parts.titleImage->GetGameObject().SetActive(false);
    }
    SetTitleText("");
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
