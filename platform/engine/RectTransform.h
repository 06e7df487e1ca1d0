#pragma once

#include "platform/engine/Transform.h"

namespace Platform::Engine {

// The transform of a UI object: a rectangle placed in its parent's rectangle by anchors (fractions
// of the parent's size), a pivot (the fraction of its own size that the position names), an
// anchored position (the pivot's offset from the anchor point) and a size delta (the size beyond
// the anchors' span). Under a parent without a rectangle the parent counts as an empty rectangle
// at its origin. The local position follows from these values, so it stays right when the
// parent is resized.
class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    RectTransform() : Transform(true) {}

    Vector2 AnchorMin() const noexcept { return m_anchorMin; }
    void SetAnchorMin(Vector2 value) noexcept { m_anchorMin = value; }
    Vector2 AnchorMax() const noexcept { return m_anchorMax; }
    void SetAnchorMax(Vector2 value) noexcept { m_anchorMax = value; }
    void SetAnchors(Vector2 min, Vector2 max) noexcept {
        m_anchorMin = min;
        m_anchorMax = max;
    }
    Vector2 Pivot() const noexcept { return m_pivot; }
    void SetPivot(Vector2 value) noexcept { m_pivot = value; }
    Vector2 AnchoredPosition() const noexcept { return m_anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) noexcept { m_anchoredPosition = value; }
    Vector2 SizeDelta() const noexcept { return m_sizeDelta; }
    void SetSizeDelta(Vector2 value) noexcept { m_sizeDelta = value; }

    // The rectangle in local space: its minimum corner is minus pivot times size.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // Makes the size along axis equal size, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Bottom-left, top-left, top-right, bottom-right, in world space.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    // Whether the world point, projected along z, falls inside the rectangle.
    bool ContainsWorldPoint(Vector2 point) const;

private:
    friend class Transform;

    Rect ParentRect() const;
    Vector2 AnchorReferencePoint() const;

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100, 100};
};

}  // namespace Platform::Engine
