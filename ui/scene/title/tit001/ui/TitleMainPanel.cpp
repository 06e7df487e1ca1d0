/*
 * Fills the title panel's text lines, forwards menu taps to a registered handler and blinks the
 * tap hint. Part pointers may be null and are checked at each use, so a missing part only drops
 * its own effect. The handler is looked up at tap time, so it may be registered after Start has
 * wired the button.
 */
#include "ui/scene/title/tit001/ui/TitleMainPanel.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Title::TIT001::UI {

void TitleMainPanel::Init(const std::string& version, const std::string& playerId) {
    if (m_titleParts.versionText) {
        m_titleParts.versionText->SetText("Ver:" + version);
    }
    SetPlayerId(playerId);
}

void TitleMainPanel::SetPlayerId(const std::string& playerId) {
    if (m_titleParts.playerIdText) {
        m_titleParts.playerIdText->SetText("ID:" + playerId);
    }
}

void TitleMainPanel::Start() {
    if (m_titleParts.menuButton) {
        m_titleParts.menuButton->OnClick().AddListener([this] { OnClickMenuButton(); });
    }
}

Platform::Task<void> TitleMainPanel::OnClickMenuButton() {
    if (!m_OnClickMenuButtonCallback) {
        co_return;
    }
    // A copy: the handler may be replaced while it runs.
    const ClickCallback callback = m_OnClickMenuButtonCallback;
    Platform::Task<void> running = callback();
    co_await running;
}

void TitleMainPanel::StartTapAnimation() {
    if (m_tapAnimation.IsRunning()) {
        // The old blink has to end first, or two routines would both write the hint's colour each
        // frame.
        m_tapAnimation.Stop();
    }
    m_tapAnimation = StartCoroutine(TapToStartAnimation());
}

Platform::Engine::Routine TitleMainPanel::TapToStartAnimation() {
    bool fadeIn = true;
    float elapsed = 0;
    while (true) {
        if (elapsed >= TAP_TO_START_HIGHTLIGHT_TIME) {
            fadeIn = !fadeIn;
            elapsed = 0;
        }
        elapsed += Platform::Engine::Time::DeltaTime();
        // The factor 0.5 stretches t over the two-second fade: at 0.5 s t is 0.25, giving alpha
        // 0.25 on the way in and 0.75 on the way out. The clamp catches a last frame that runs
        // past two seconds.
        const float t = std::clamp(elapsed * 0.5f, 0.0f, 1.0f);
        const float alpha = fadeIn ? t : 1.0f - t;
        if (m_titleParts.tapToStart) {
            m_titleParts.tapToStart->SetColor({1, 1, 1, alpha});
        }
        co_yield Platform::Engine::Wait::NextFrame();
    }
}

}  // namespace VRDA::UI::Scene::Title::TIT001::UI
