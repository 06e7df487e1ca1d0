#pragma once

#include <cstdint>

#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

// The background picture, the lowest layer of the novel screen.
class BackGroundPanel final : public NovelUiPanelBase {
public:
    void Init() override {}
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
