#pragma once

#include "ui/shell/defines/GameConfig.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

// The screen's shape against the 1920x1080 reference, for what the stage sizes by it.
class StageRatio {
public:
    StageRatio() = delete;

    static constexpr float REFERENCE_RATIO =
        Defines::GameConfig::BASE_SIZE.x / Defines::GameConfig::BASE_SIZE.y;

    // Width over height in pixels; the reference ratio for a screen of no height (a minimised
    // window), never a division by zero.
    static float ScreenRatio();
    static float RatioOf(int width, int height);
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
