/*
 * Derives a UI rectangle from its anchors, pivot and size delta whenever it is asked for. No
 * result is stored, so a query climbs from GetRect through ParentRect until it meets a parent
 * without a rectangle. The corner and hit queries then relate that local rectangle to world space
 * through LocalToWorldMatrix.
 */
#include "platform/engine/RectTransform.h"

namespace Platform::Engine {

Rect RectTransform::ParentRect() const {
    const Transform* parent = Parent();
    if (parent && parent->m_isRect) {
        return static_cast<const RectTransform*>(parent)->GetRect();
    }
    return {};
}

Rect RectTransform::GetRect() const {
    const Vector2 parentSize = ParentRect().Size();
    // Anchors 0 to 1 in a parent 200 wide with a delta of -20 give a width of 180; a pivot of 0.5
    // then puts x at -90.
    const Vector2 size = Vector2::Scale(m_anchorMax - m_anchorMin, parentSize) + m_sizeDelta;
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReferencePoint() const {
    const Rect parent = ParentRect();
    const Vector2 anchor = m_anchorMin + Vector2::Scale(m_anchorMax - m_anchorMin, m_pivot);
    return parent.Min() + Vector2::Scale(anchor, parent.Size());
}

// Solves GetRect's size formula for the delta. The parent's present size goes into it, so with
// anchors apart a later parent resize changes the size again.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = ParentRect().Size();
    if (axis == Axis::Horizontal) {
        m_sizeDelta.x = size - (m_anchorMax.x - m_anchorMin.x) * parentSize.x;
    } else {
        m_sizeDelta.y = size - (m_anchorMax.y - m_anchorMin.y) * parentSize.y;
    }
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    const Rect r = GetRect();
    const Matrix4x4 toWorld = LocalToWorldMatrix();
    corners[0] = toWorld.MultiplyPoint({r.x, r.y, 0});
    corners[1] = toWorld.MultiplyPoint({r.x, r.y + r.height, 0});
    corners[2] = toWorld.MultiplyPoint({r.x + r.width, r.y + r.height, 0});
    corners[3] = toWorld.MultiplyPoint({r.x + r.width, r.y, 0});
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    const Matrix4x4 toWorld = LocalToWorldMatrix();
    const Matrix4x4 toLocal = toWorld.Inverse();
    if (toLocal.At(3, 3) != 0) {
        const Vector3 local = toLocal.MultiplyPoint({point.x, point.y, Position().z});
        return GetRect().Contains(local.XY());
    }
    // Singular, yet a depth scale of 0 (layouts flatten icons that way) leaves the flat rectangle
    // whole: solve in its own plane. Only a rectangle scaled to nothing in x or y takes no point.
    const float det = toWorld.At(0, 0) * toWorld.At(1, 1) - toWorld.At(0, 1) * toWorld.At(1, 0);
    if (det == 0) {
        return false;
    }
    // Inverts the upper-left 2x2 part by Cramer's rule after removing the translation; the
    // division relies on the zero test above.
    const float dx = point.x - toWorld.At(0, 3);
    const float dy = point.y - toWorld.At(1, 3);
    const Vector2 local{(toWorld.At(1, 1) * dx - toWorld.At(0, 1) * dy) / det,
                        (toWorld.At(0, 0) * dy - toWorld.At(1, 0) * dx) / det};
    return GetRect().Contains(local);
}

}  // namespace Platform::Engine
