/*
 * Divides width by height as floats, so 1920 by 1080 gives about 1.78, and falls back to the
 * reference ratio when either side is zero or negative.
 */
#include "ui/scene/story/sto006/ui/StageRatio.h"

#include "platform/ui/Screen.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

float StageRatio::ScreenRatio() {
    return RatioOf(Platform::UI::Screen::Width(), Platform::UI::Screen::Height());
}

float StageRatio::RatioOf(int width, int height) {
    if (width <= 0 || height <= 0) {
        return REFERENCE_RATIO;
    }
    return static_cast<float>(width) / static_cast<float>(height);
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
