/*
 * Measures and places children along a main axis, where their sizes add up, and across it, where
 * each child is handled alone and the largest sets the size. SizesOf reduces a child to minimum,
 * preferred and flexible sizes; Measure and SetLayout both work from these, so the size reported
 * and the layout follow the same rules.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/LayoutUtility.h"

namespace Platform::UI {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(
    Engine::RectTransform& child, int axis) const {
    // An uncontrolled child reports its current size as both minimum and preferred, so it never
    // shrinks. Expansion then widens its slot, not the child.
    if (!m_control[axis]) {
        const float size = axis == 0 ? child.Size().x : child.Size().y;
        return {size, size, m_expand[axis] ? 1.0f : 0.0f};
    }
    float flexible = LayoutUtility::GetFlexibleSize(child, axis);
    if (m_expand[axis])
        flexible = std::max(flexible, 1.0f);
    return {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis), flexible};
}

float HorizontalOrVerticalLayoutGroup::Measure(int axis, bool preferred) {
    const auto children = LayoutChildren();
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    float total = 0;
    for (Engine::RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis);
        const float size = preferred ? sizes.preferred : sizes.min;
        total = axis == m_mainAxis ? total + size : std::max(total, size);
    }
    if (axis == m_mainAxis && !children.empty()) {
        total += m_spacing * static_cast<float>(children.size() - 1);
    }
    return total + padding;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const auto children = LayoutChildren();
    const Engine::Vector2 size = GetRectTransform()->Size();
    const float available = (axis == 0 ? size.x - Padding().Horizontal() : size.y - Padding().Vertical());
    const float start = axis == 0 ? Padding().left : Padding().top;
    const float alignment = AlignmentOnAxis(axis);

    if (axis != m_mainAxis) {
        for (Engine::RectTransform* child : children) {
            const ChildSizes sizes = SizesOf(*child, axis);
            float childSize = axis == 0 ? child->Size().x : child->Size().y;
            if (m_control[axis]) {
                // A flexible child fills the space, any other stops at its preferred size, and
                // neither goes below its minimum. With 300 available, minimum 50 and preferred
                // 120, the result is 300 or 120. The inner maxima keep the upper bound from
                // falling below the lower one, which std::clamp requires.
                childSize = std::clamp(available, sizes.min,
                                       sizes.flexible > 0 ? std::max(available, sizes.min)
                                                          : std::max(sizes.preferred, sizes.min));
            }
            const float pos = start + (available - childSize) * alignment;
            if (m_control[axis]) {
                SetChildAlongAxis(*child, axis, pos, childSize);
            } else {
                SetChildPositionAlongAxis(*child, axis, pos);
            }
        }
        return;
    }

    std::vector<ChildSizes> sizes;
    float totalMin = 0, totalPreferred = 0, totalFlexible = 0;
    for (Engine::RectTransform* child : children) {
        sizes.push_back(SizesOf(*child, axis));
        totalMin += sizes.back().min;
        totalPreferred += sizes.back().preferred;
        totalFlexible += sizes.back().flexible;
    }
    const float spacing = children.empty() ? 0 : m_spacing * static_cast<float>(children.size() - 1);
    const float spare = available - totalPreferred - spacing;
    // Short of space: every child shrinks by the same fraction of its room above its minimum.
    float shrink = 0;
    // Two children with minimum 50 and preferred 100 in 160 units without spacing are 40 short of
    // 100 shrinkable units, so shrink is 0.4 and each gets 80. Capped at 1, children stop at their
    // minimum and may run past the end.
    if (spare < 0 && totalPreferred > totalMin) {
        shrink = std::min(1.0f, -spare / (totalPreferred - totalMin));
    }
    float pos = start;
    // Alignment shifts the whole run only when no child claims the spare space; otherwise the
    // slots use it up.
    if (spare > 0 && totalFlexible <= 0) {
        pos += spare * alignment;
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        Engine::RectTransform& child = *children[i];
        float slot = sizes[i].preferred - (sizes[i].preferred - sizes[i].min) * shrink;
        if (spare > 0 && totalFlexible > 0) {
            // Spare space is shared by weight: 90 units over weights 1 and 2 add 30 and 60.
            slot += spare * sizes[i].flexible / totalFlexible;
        }
        if (m_control[axis]) {
            SetChildAlongAxis(child, axis, pos, slot);
        } else {
            // The child keeps its size and is aligned inside its slot: 100 wide in a slot of 150,
            // centred, starts 25 in.
            const float own = axis == 0 ? child.Size().x : child.Size().y;
            SetChildPositionAlongAxis(child, axis, pos + (slot - own) * alignment);
        }
        pos += slot + m_spacing;
    }
}

}  // namespace Platform::UI
