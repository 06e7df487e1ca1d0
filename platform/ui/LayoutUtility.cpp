/*
 * Answers how much room an object asks for along an axis, 0 for width and anything else for
 * height. A value stated by an enabled layout element comes first, then what the object's own
 * content needs.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"

namespace Platform::UI {

namespace {
const LayoutElement* ElementOf(const Engine::RectTransform& rect) {
    const auto* element = rect.GetComponent<LayoutElement>();
    // A disabled element counts as absent, so neither its sizes nor its ignore flag apply.
    return element && element->Enabled() ? element : nullptr;
}
}  // namespace

bool LayoutUtility::IgnoresLayout(const Engine::RectTransform& rect) {
    const LayoutElement* element = ElementOf(rect);
    return element && element->IgnoreLayout();
}

float LayoutUtility::GetMinSize(const Engine::RectTransform& rect, int axis) {
    if (const LayoutElement* element = ElementOf(rect)) {
        const float stated = axis == 0 ? element->MinWidth() : element->MinHeight();
        // Zero is a stated size and overrides the group; only a negative value falls through.
        if (stated >= 0)
            return stated;
    }
    if (auto* group = rect.GetComponent<LayoutGroup>(); group && group->Enabled()) {
        return group->MinSize(axis);
    }
    return 0;
}

float LayoutUtility::GetPreferredSize(const Engine::RectTransform& rect, int axis) {
    const float min = GetMinSize(rect, axis);
    if (const LayoutElement* element = ElementOf(rect)) {
        const float stated = axis == 0 ? element->PreferredWidth() : element->PreferredHeight();
        if (stated >= 0)
            return std::max(stated, min);
    }
    // The largest need wins: a graphic of 120, a group of 90 and a minimum of 100 give 120.
    float preferred = 0;
    for (Graphic* graphic : rect.GetGameObject().GetComponents<Graphic>()) {
        if (graphic->Enabled()) {
            preferred =
                std::max(preferred, axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight());
        }
    }
    if (auto* group = rect.GetComponent<LayoutGroup>(); group && group->Enabled()) {
        preferred = std::max(preferred, group->PreferredSize(axis));
    }
    return std::max(preferred, min);
}

float LayoutUtility::GetFlexibleSize(const Engine::RectTransform& rect, int axis) {
    if (const LayoutElement* element = ElementOf(rect)) {
        const float stated = axis == 0 ? element->FlexibleWidth() : element->FlexibleHeight();
        if (stated >= 0)
            return stated;
    }
    // Flexible room comes only from an element; graphics and groups add none here.
    return 0;
}

}  // namespace Platform::UI
