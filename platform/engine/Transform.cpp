/*
 * Stores only values relative to the parent and derives world values by recursing through Parent()
 * up to the root. World setters work the other way: they convert into the parent's space and store
 * the local result. Nothing is cached, so a moved parent needs no notification, but each world
 * read costs a walk up the tree.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"

namespace Platform::Engine {

// A rect's x and y come from its anchors: a reference point of (100, 50) and an anchored position
// of (10, -5) give (110, 45). Only z is read from m_localPosition.
Vector3 Transform::LocalPosition() const {
    if (m_isRect) {
        const auto* rect = static_cast<const RectTransform*>(this);
        const Vector2 reference = rect->AnchorReferencePoint();
        const Vector2 anchored = rect->AnchoredPosition();
        return {reference.x + anchored.x, reference.y + anchored.y, m_localPosition.z};
    }
    return m_localPosition;
}

// Exact inverse of LocalPosition(): for a rect, x and y are stored as an offset from the anchor
// reference point.
void Transform::SetLocalPosition(Vector3 position) {
    if (m_isRect) {
        auto* rect = static_cast<RectTransform*>(this);
        rect->SetAnchoredPosition(position.XY() - rect->AnchorReferencePoint());
        m_localPosition.z = position.z;
        return;
    }
    m_localPosition = position;
}

Transform* Transform::Parent() const {
    GameObject* parent = GetGameObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Matrix4x4 Transform::LocalMatrix() const {
    return Matrix4x4::TRS(LocalPosition(), m_localRotation, m_localScale);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    const Transform* parent = Parent();
    // The parent's matrix stands on the left so that the local transform is applied to a point
    // first.
    return parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    // Undoing the parent's rotation first makes Rotation(), which multiplies it back in, return
    // the requested value.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

// Multiplies scales axis by axis and ignores rotations: (2, 2, 2) over a local (1, 3, 1) gives (2,
// 6, 2).
Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), m_localScale) : m_localScale;
}

}  // namespace Platform::Engine
