#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Platform::Engine {

// Position, rotation and scale of a game object relative to its parent; every object has
// exactly one (or a RectTransform in its place). World values are composed through the parents
// on each read, so they are always current.
class Transform : public Component {
public:
    Transform() { SetHookless(); }

    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);
    Vector3 Position() const;
    void SetPosition(Vector3 position);

    Quaternion LocalRotation() const noexcept { return m_localRotation; }
    void SetLocalRotation(Quaternion rotation) noexcept { m_localRotation = rotation.Normalized(); }
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return m_localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { m_localRotation = Quaternion::Euler(degrees); }
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

    Vector3 LocalScale() const noexcept { return m_localScale; }
    void SetLocalScale(Vector3 scale) noexcept { m_localScale = scale; }
    // The world scale, as far as a scale can be told apart from rotations of the parents.
    Vector3 LossyScale() const;

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }

    // The parent object's transform, or null at the root.
    Transform* Parent() const;

protected:
    explicit Transform(bool isRect) : m_isRect(isRect) { SetHookless(); }

    Matrix4x4 LocalMatrix() const;

    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::One();

private:
    friend class GameObject;
    friend class RectTransform;
    bool m_isRect = false;
};

}  // namespace Platform::Engine
