#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Color.h"

namespace VRDA::EndToEnd {

// A rectangle of the window in pixels, top-left origin.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The window is the reference screen's size: world units are pixels with y upside down.
inline Box BoxOf(const Platform::Engine::GameObject& object) {
    Platform::Engine::Vector3 corners[4];
    object.GetRectTransform()->GetWorldCorners(corners);
    return {static_cast<int>(corners[0].x), static_cast<int>(1080 - corners[2].y),
            static_cast<int>(corners[2].x), static_cast<int>(1080 - corners[0].y)};
}

inline std::string Describe(Platform::UI::Color32 c) {
    return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
}

}  // namespace VRDA::EndToEnd
