/*
 * Holds what layout groups share: joining and leaving the rebuilder, choosing the children to lay
 * out and turning a distance from the top-left corner into an anchored position. Any group's late
 * update may start the frame's shared layout pass, which calls back into each group's SetLayout.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"

namespace Platform::UI {

void LayoutGroup::OnEnable() {
    LayoutRebuilder::Register(*this);
}
void LayoutGroup::OnDisable() {
    LayoutRebuilder::Unregister(*this);
}
void LayoutGroup::LateUpdate() {
    LayoutRebuilder::RebuildOncePerFrame();
}

std::vector<Engine::RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<Engine::RectTransform*> children;
    const Engine::GameObject& object = GetGameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Engine::GameObject* child = object.GetChild(i);
        Engine::RectTransform* rect = child->GetRectTransform();
        if (rect && child->ActiveSelf() && !LayoutUtility::IgnoresLayout(*rect)) {
            children.push_back(rect);
        }
    }
    return children;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int index = static_cast<int>(m_childAlignment);
    // Alignments run row by row, three to a row: index 5 gives 2 * 0.5 = 1 across and 1 * 0.5 =
    // 0.5 down.
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

void LayoutGroup::SetChildAlongAxis(Engine::RectTransform& child, int axis, float pos, float size) {
    child.SetAnchors({0, 1}, {0, 1});
    Engine::Vector2 sizeDelta = child.SizeDelta();
    (axis == 0 ? sizeDelta.x : sizeDelta.y) = size;
    // The size goes in first, because the positioning below reads it back.
    child.SetSizeDelta(sizeDelta);
    SetChildPositionAlongAxis(child, axis, pos);
}

void LayoutGroup::SetChildPositionAlongAxis(Engine::RectTransform& child, int axis, float pos) {
    child.SetAnchors({0, 1}, {0, 1});
    const Engine::Vector2 size = child.Size();
    Engine::Vector2 anchored = child.AnchoredPosition();
    if (axis == 0) {
        anchored.x = pos + size.x * child.Pivot().x;
    } else {
        // Local y grows upwards, so going down is negative: pos 10, height 40 and pivot 0.5 give
        // -30.
        anchored.y = -pos - size.y * (1 - child.Pivot().y);
    }
    child.SetAnchoredPosition(anchored);
}

}  // namespace Platform::UI
