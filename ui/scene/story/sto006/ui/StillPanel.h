#pragma once

#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace Platform::UI {
class CanvasGroup;
class Image;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Story::STO006::UI {

// The full-screen still picture over the stage, panned and zoomed by its widget's place and
// scale; the text rows read whether one is up.
class StillPanel final : public NovelUiPanelBase {
public:
    struct Parts {
        Platform::UI::Image* stillImage = nullptr;
        Platform::UI::CanvasGroup* alphaGroup = nullptr;
    };

    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    // Hidden, the widget at the origin at scale 1.
    void Init() override;
    void Active() override;
    void Inactive() override;

    bool IsShowStill() const noexcept { return m_isShowStill; }
    void SetIsShowStill(bool value) noexcept { m_isShowStill = value; }
    const std::string& NowStillId() const noexcept { return m_nowStillId; }

    void SetStillPosition(float x, float y);
    void SetStillScale(float scale);
    Platform::Task<void> SetStillImageSprite(std::string stillId);

    // Each ends at once in its end state on a cancelled token.
    Platform::Engine::OwnedTask<void> ChangeStillState(float x, float y, float scale, float time,
                                                       Platform::CancellationToken token);
    Platform::Engine::OwnedTask<void> FadeIn(float fadeInTime, Platform::CancellationToken token);
    Platform::Engine::OwnedTask<void> FadeOut(float fadeOutTime, Platform::CancellationToken token);
    // Stops counting as shown at once, fades out, then hides.
    Platform::Engine::OwnedTask<void> FadeOutNoWait(float fadeOutTime, Platform::CancellationToken token);

private:
    void SetGroupAlpha(float alpha);
    void SetImageAlpha(float alpha);

    Parts m_parts;
    bool m_isShowStill = false;
    std::string m_nowStillId;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
