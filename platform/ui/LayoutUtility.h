#pragma once

namespace Platform::Engine {
class RectTransform;
}

namespace Platform::UI {

// What a layout group reads of a child, per axis (0 horizontal, 1 vertical): a layout element's
// stated value wins; otherwise the largest that the child's graphics and layout group answer.
// The preferred size is never below the minimum.
class LayoutUtility {
public:
    static float GetMinSize(const Engine::RectTransform& rect, int axis);
    static float GetPreferredSize(const Engine::RectTransform& rect, int axis);
    static float GetFlexibleSize(const Engine::RectTransform& rect, int axis);
    static bool IgnoresLayout(const Engine::RectTransform& rect);
};

}  // namespace Platform::UI
