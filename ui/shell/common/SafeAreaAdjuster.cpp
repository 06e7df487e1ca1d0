/*
 * Fits the component's own transform to the safe area once, when it awakens. Pixel sizes only give
 * ratios and a centre offset; positions are worked out in reference units. The side objects move
 * last, by an amount derived from the scale, so the scale has to be set first.
 */
#include "ui/shell/common/SafeAreaAdjuster.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"

namespace VRDA::UI::Common {

using Platform::Engine::Vector3;

Platform::Engine::Rect SafeAreaAdjuster::GetSafeArea() const {
    return Platform::UI::Screen::SafeArea();
}

void SafeAreaAdjuster::Awake() {
    constexpr float width = Platform::UI::Canvas::REFERENCE_WIDTH;
    constexpr float height = Platform::UI::Canvas::REFERENCE_HEIGHT;
    const int screenWidth = Platform::UI::Screen::Width();
    const int screenHeight = Platform::UI::Screen::Height();
    // A minimised window has no size: there is nothing to fit to, so the layout stays as built.
    if (screenWidth <= 0 || screenHeight <= 0) {
        return;
    }
    const Platform::Engine::Rect safeArea = GetSafeArea();
    Platform::Engine::Transform& transform = GetTransform();
    const float rx = safeArea.width / static_cast<float>(screenWidth);
    const float ry = safeArea.height / static_cast<float>(screenHeight);
    // The larger ratio becomes the scale of both axes, which keeps the content's proportions. A
    // 2000x1000 screen with an 1800x950 safe area gives 0.9 and 0.95, so the scale is 0.95; equal
    // ratios leave it as it was.
    if (rx < ry) {
        transform.SetLocalScale({ry, ry, 1});
    } else if (ry < rx) {
        transform.SetLocalScale({rx, rx, 1});
    }
    const Vector3 scale = transform.LocalScale();
    const float cx = safeArea.Center().x - static_cast<float>(screenWidth / 2);
    const float cy = safeArea.Center().y - static_cast<float>(screenHeight / 2);
    const Vector3 local = transform.LocalPosition();
    // cx and cy only tell whether the safe area is off centre; an axis without an offset keeps its
    // position.
    const float x = cx != 0 ? (width - width * scale.x) * 0.5f : local.x;
    const float y = cy != 0 ? (height - height * scale.y) * 0.5f : local.y;
    transform.SetLocalPosition({x, y, 0});

    const float d = (width - width * scale.x) * 0.5f;
    // With a reference width of 1920 and a scale of 0.95, d is 48 and the shift is 48 + 2.4 =
    // 50.4.
    const float shift = d + (d - d * scale.x);
    const auto move = [](Platform::Engine::GameObject* object, float dx) {
        if (object) {
            Vector3 position = object->GetTransform().LocalPosition();
            position.x += dx;
            object->GetTransform().SetLocalPosition(position);
        }
    };
    for (auto* object : {m_parts.leftTopObject, m_parts.leftMiddleObject, m_parts.leftBottomObject}) {
        move(object, -shift);
    }
    for (auto* object : {m_parts.rightTopObject, m_parts.rightMiddleObject, m_parts.rightBottomObject}) {
        move(object, shift);
    }
}

}  // namespace VRDA::UI::Common
