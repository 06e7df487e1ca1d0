#pragma once

#include <cstdint>

#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace Platform::UI {
class Image;
}

namespace VRDA::UI::Scene::Story::STO006::UI {

// The closing pictures: the episode is continued, or the story has ended.
class EndPanel final : public NovelUiPanelBase {
public:
    struct Parts {
        Platform::UI::Image* endImage = nullptr;
        Platform::UI::Image* continueImage = nullptr;
    };

    // Called by the template builder before the panel awakens.
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init() override;
    // 1 the continued picture, 2 the ended one, nothing for any other type.
    void SetActiveEndImage(std::int32_t endType);

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
