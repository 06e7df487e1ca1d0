#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/ui/Color.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"
#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace Platform::UI {
class CanvasGroup;
class Image;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Story::STO006::UI {

// Covers the whole novel screen with a colour and uncovers it. FadeOut takes the picture away,
// FadeIn brings it back.
class FadePanel final : public NovelUiPanelBase {
public:
    static constexpr Platform::UI::Color BLACK_FADE_COLOR{0, 0, 0, 1};
    static constexpr Platform::UI::Color WHITE_FADE_COLOR{1, 1, 1, 1};

    struct Parts {
        Platform::UI::Image* image = nullptr;
        Platform::UI::CanvasGroup* canvasGroup = nullptr;
    };

    // Called by the template builder before the panel awakens.
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init() override;
    // White or black; any other value keeps the colour.
    void SetColor(Data::StoryConstant::NovelConst::FadeType type);
    // A cancelled token ends either at once in its end state, normally.
    Platform::Engine::OwnedTask<void> FadeOut(float time, Platform::CancellationToken token);
    Platform::Engine::OwnedTask<void> FadeIn(float time, Platform::CancellationToken token);

    float Alpha() const;

private:
    void SetAlpha(float alpha);

    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
