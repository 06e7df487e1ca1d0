#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Platform::UI {

// Children in a row or a column with spacing between them. Controlling a child's size along an
// axis gives it its preferred size there (shrunk towards its minimum when space is short);
// forcing expansion hands spare space to every child (sizes grow when controlled, otherwise
// the children spread out), besides what flexible sizes claim.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const noexcept { return m_spacing; }
    void SetSpacing(float spacing) noexcept { m_spacing = spacing; }
    bool ChildControlWidth() const noexcept { return m_control[0]; }
    void SetChildControlWidth(bool value) noexcept { m_control[0] = value; }
    bool ChildControlHeight() const noexcept { return m_control[1]; }
    void SetChildControlHeight(bool value) noexcept { m_control[1] = value; }
    bool ChildForceExpandWidth() const noexcept { return m_expand[0]; }
    void SetChildForceExpandWidth(bool value) noexcept { m_expand[0] = value; }
    bool ChildForceExpandHeight() const noexcept { return m_expand[1]; }
    void SetChildForceExpandHeight(bool value) noexcept { m_expand[1] = value; }

    float MinSize(int axis) override { return Measure(axis, false); }
    float PreferredSize(int axis) override { return Measure(axis, true); }
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_mainAxis(vertical ? 1 : 0) {}

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };
    ChildSizes SizesOf(Engine::RectTransform& child, int axis) const;
    float Measure(int axis, bool preferred);

    int m_mainAxis;
    float m_spacing = 0;
    bool m_control[2] = {true, true};
    bool m_expand[2] = {true, true};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace Platform::UI
