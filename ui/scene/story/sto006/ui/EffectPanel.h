#pragma once

#include <cstdint>

#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

// Particle effects on the characters, in front of or behind them.
class EffectPanel final : public NovelUiPanelBase {
public:
    void Init() override {}
    // Removes every effect shown.
    void Clear() {}
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
