/*
 * Measures a mask's rectangle, tests pointer positions against it and works out the clip that the
 * masks above an object leave for it. ClipRectOf climbs the parent chain and narrows its result by
 * the WorldRect of each enabled mask it meets. Nothing is cached, so a call sees the rectangles as
 * they stand at that moment.
 */
#include "platform/ui/Mask.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace Platform::UI {

float Mask::Width() const {
    const Engine::RectTransform* rect = GetRectTransform();
    return rect ? rect->Size().x : 0;
}

void Mask::SetWidth(float width) {
    if (Engine::RectTransform* rect = GetRectTransform()) {
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
    }
}

Engine::Rect Mask::WorldRect() const {
    const Engine::RectTransform* rect = GetRectTransform();
    if (!rect) {
        return {};
    }
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    // The corners of a turned rectangle don't sit at the extremes in a fixed order, so the four
    // are compared; a square of side 2 turned by 45 degrees gives bounds about 2.83 wide.
    for (const auto& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool Mask::IsRaycastLocationValid(Engine::Vector2 position) const {
    const Engine::RectTransform* rect = GetRectTransform();
    return !rect || rect->ContainsWorldPoint(position);
}

std::optional<Engine::Rect> Mask::ClipRectOf(const Engine::GameObject& object) {
    std::optional<Engine::Rect> clip;
    for (const Engine::GameObject* each = object.Parent(); each; each = each->Parent()) {
        const Mask* mask = each->GetComponent<Mask>();
        if (!mask || !mask->Enabled()) {
            continue;
        }
        const Engine::Rect rect = mask->WorldRect();
        // The first mask is taken whole, because no clip yet means unlimited, not empty.
        if (!clip) {
            clip = rect;
            continue;
        }
        const float minX = std::max(clip->x, rect.x);
        const float minY = std::max(clip->y, rect.y);
        const float maxX = std::min(clip->x + clip->width, rect.x + rect.width);
        const float maxY = std::min(clip->y + clip->height, rect.y + rect.height);
        // Masks spanning x 0 to 10 and 20 to 30 give 10 - 20 = -10, raised to a width of 0, so the
        // clip stays empty through further intersections.
        clip = Engine::Rect(minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY));
    }
    return clip;
}

}  // namespace Platform::UI
