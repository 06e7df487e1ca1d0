#pragma once

#include <cstdint>

#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

// The emotion marks over the characters.
class EmotionPanel final : public NovelUiPanelBase {
public:
    void Init() override {}
    // Removes every mark shown.
    void Clear() {}
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
