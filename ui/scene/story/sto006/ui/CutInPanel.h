#pragma once

#include <cstdint>

#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

// The cut-in pictures over the characters.
class CutInPanel final : public NovelUiPanelBase {
public:
    void Init() override {}
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
