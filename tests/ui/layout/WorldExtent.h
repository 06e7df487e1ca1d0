#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"

namespace VRDA::UI::Layout {

// A rectangle's corners in world units: left, bottom, right, top.
struct Extent {
    float left, bottom, right, top;
};

inline Extent ExtentOf(const Platform::Engine::GameObject& object) {
    Platform::Engine::Vector3 corners[4];
    object.GetRectTransform()->GetWorldCorners(corners);
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

}  // namespace VRDA::UI::Layout
