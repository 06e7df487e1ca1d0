#pragma once

#include <string>

#include "platform/async/Task.h"
#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace Platform::UI {
class Image;
}

namespace VRDA::UI::Scene::Story::STO006::UI {

// The background picture, the lowest layer of the novel screen, with a translucent coloured cover
// over it.
class BackGroundPanel final : public NovelUiPanelBase {
public:
    static constexpr const char* COLOR_CODE_HASH = "#";

    struct Parts {
        Platform::UI::Image* backGroundImage = nullptr;
        Platform::UI::Image* coverImage = nullptr;
    };

    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    // Shown, the cover hidden.
    void Init() override;
    // A picture that cannot be had leaves the one shown and its name.
    Platform::Task<void> SetBackGroundImageSprite(std::string backGroundId);
    // Opacity 0 hides the cover and keeps its colour. Otherwise a colour code (a missing "#" is
    // added) gives the cover its colour, the opacity its alpha, and the cover shows; a code that
    // does not read keeps the colour it had (logged).
    void SetCoverImage(const std::string& colorCode, float alpha);
    const std::string& NowBackGroundId() const noexcept { return m_nowBackGroundId; }

private:
    Parts m_parts;
    std::string m_nowBackGroundId;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
