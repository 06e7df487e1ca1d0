#pragma once

#include <cstdint>

#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

// Animated screen effects, in front of or behind the characters.
class ScreenEffectPanel final : public NovelUiPanelBase {
public:
    void Init() override {}
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
