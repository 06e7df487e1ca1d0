/*
 * Fades a full-screen cover by stepping the alpha of its canvas group once per frame. FadeOut
 * activates the panel and leaves it active at alpha 1, so the screen stays covered until FadeIn
 * lowers the alpha and deactivates it.
 */
#include "ui/scene/story/sto006/ui/FadePanel.h"

#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

using FadeType = Data::StoryConstant::NovelConst::FadeType;

void FadePanel::Init() {
    Inactive();
    SetColor(FadeType::BlackOut);
}

void FadePanel::SetColor(FadeType type) {
    if (m_parts.image == nullptr) {
        return;
    }
    if (type == FadeType::WhiteOut) {
        m_parts.image->SetColor(WHITE_FADE_COLOR);
    } else if (type == FadeType::BlackOut) {
        m_parts.image->SetColor(BLACK_FADE_COLOR);
    }
}

void FadePanel::SetAlpha(float alpha) {
    if (m_parts.canvasGroup != nullptr) {
        m_parts.canvasGroup->SetAlpha(alpha);
    }
}

float FadePanel::Alpha() const {
    return m_parts.canvasGroup != nullptr ? m_parts.canvasGroup->Alpha() : 0;
}

Platform::Engine::OwnedTask<void> FadePanel::FadeOut(float time, Platform::CancellationToken token) {
    Active();
    float elapsed = 0;
    while (elapsed < time && !token.IsCancellationRequested()) {
        // Adds the fixed step per frame, not the measured frame time: with a step of 0.25 and a
        // time of 1, the alpha runs 0.25, 0.5, 0.75, 1.
        elapsed += Platform::Engine::Time::FixedDeltaTime();
        SetAlpha(elapsed / time);
        co_await Platform::Engine::NextFrame();
    }
    // Sets the exact end value after an overshooting last step, a cancelled token, or a time of 0,
    // which skips the loop and its division.
    SetAlpha(1);
}

Platform::Engine::OwnedTask<void> FadePanel::FadeIn(float time, Platform::CancellationToken token) {
    // Does not activate the panel itself; it expects the cover that FadeOut left up.
    float elapsed = 0;
    while (elapsed < time && !token.IsCancellationRequested()) {
        elapsed += Platform::Engine::Time::FixedDeltaTime();
        SetAlpha(1 - elapsed / time);
        co_await Platform::Engine::NextFrame();
    }
    SetAlpha(0);
    Inactive();
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
