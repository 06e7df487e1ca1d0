#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Text.h"

namespace Platform::UI {

struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    float Horizontal() const noexcept { return left + right; }
    float Vertical() const noexcept { return top + bottom; }
};

// Places the active children of its object (those a layout element does not exclude) inside
// its rectangle less the padding, aligned by the child alignment. Children are anchored at the
// parent's top-left corner. Every enabled group is laid out once per frame before drawing, the
// outer groups first, widths before heights; LayoutRebuilder does it on demand too.
class LayoutGroup : public Engine::Component {
public:
    const RectOffset& Padding() const noexcept { return m_padding; }
    void SetPadding(RectOffset padding) noexcept { m_padding = padding; }
    TextAnchor ChildAlignment() const noexcept { return m_childAlignment; }
    void SetChildAlignment(TextAnchor alignment) noexcept { m_childAlignment = alignment; }

    // What the group needs along an axis (0 horizontal, 1 vertical) for its children.
    virtual float MinSize(int axis) = 0;
    virtual float PreferredSize(int axis) = 0;
    // Sizes and places the children along one axis.
    virtual void SetLayout(int axis) = 0;

    std::vector<Engine::RectTransform*> LayoutChildren() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // The fraction of the free space before the children along an axis (0 start, 1 end).
    float AlignmentOnAxis(int axis) const;
    // Puts the child's edge at pos from the parent's start (left, or top going down) with size.
    static void SetChildAlongAxis(Engine::RectTransform& child, int axis, float pos, float size);
    static void SetChildPositionAlongAxis(Engine::RectTransform& child, int axis, float pos);

private:
    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
};

}  // namespace Platform::UI
