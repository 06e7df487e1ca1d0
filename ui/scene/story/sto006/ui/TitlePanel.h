#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace Platform::Engine {
class RectTransform;
}
namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Story::STO006::UI {

// The episode's title band: opens from nothing to its laid-out height, holds, fades out.
class TitlePanel final : public NovelUiPanelBase {
public:
    static constexpr float TITLE_APPEAR_TIME = 0.3f;
    static constexpr float TITLE_WAIT_TIME = 3.0f;
    static constexpr float TITLE_DISAPPEAR_TIME = 0.4f;
    static constexpr float TITLE_ALPHA = 1.0f;
    static constexpr float NORMAL_SPEED = 1.0f;

    struct Parts {
        Platform::UI::Image* titleImage = nullptr;
        Platform::UI::Text* titleText = nullptr;
        Platform::Engine::RectTransform* titleImageRect = nullptr;
    };

    // Called by the template builder before the panel awakens.
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init() override;
    void SetTitleText(const std::string& title);
    // The band at its laid-out width and no height, shown.
    void TitleInit();
    // Every length divided by speed (0 counts as 1); it does not stop for a skip.
    Platform::Engine::OwnedTask<void> TitleRun(float speed);

    bool IsBandShown() const;

private:
    Parts m_parts;
    Platform::Engine::Vector2 m_defaultTitleSize{};
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
