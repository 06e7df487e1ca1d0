#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/UIEvent.h"

namespace Platform::UI {

// A viewport onto a larger content rectangle that the finger drags along the enabled axes.
// Movement past the content's edges is free (unrestricted), pulled back with rubber banding
// (elastic) or stopped (clamped); released content keeps moving with its velocity, slowed by
// the deceleration rate per second. Positions are the content's anchored position; the
// normalised position is 0 at the content's left or bottom edge and 1 at its right or top edge.
// The drag handlers and the frame steps are virtual for the scroll views built on it.
class ScrollRect : public Engine::Component,
                   public Engine::IBeginDragHandler,
                   public Engine::IDragHandler,
                   public Engine::IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    // How far one notch of the wheel moves the content at a sensitivity of 1, in reference units.
    static constexpr float WHEEL_NOTCH_DISTANCE = 120;

    Engine::RectTransform* Content() const noexcept { return m_content; }
    void SetContent(Engine::RectTransform* content) noexcept { m_content = content; }
    // The object's own rectangle unless set.
    Engine::RectTransform* Viewport() const;
    void SetViewport(Engine::RectTransform* viewport) noexcept { m_viewport = viewport; }

    bool Horizontal() const noexcept { return m_horizontal; }
    void SetHorizontal(bool value) noexcept { m_horizontal = value; }
    bool Vertical() const noexcept { return m_vertical; }
    void SetVertical(bool value) noexcept { m_vertical = value; }
    MovementType Movement() const noexcept { return m_movementType; }
    void SetMovementType(MovementType type) noexcept { m_movementType = type; }
    float Elasticity() const noexcept { return m_elasticity; }
    void SetElasticity(float value) noexcept { m_elasticity = value; }
    bool Inertia() const noexcept { return m_inertia; }
    void SetInertia(bool value) noexcept { m_inertia = value; }
    float DecelerationRate() const noexcept { return m_decelerationRate; }
    void SetDecelerationRate(float value) noexcept { m_decelerationRate = value; }
    float ScrollSensitivity() const noexcept { return m_scrollSensitivity; }
    void SetScrollSensitivity(float value) noexcept { m_scrollSensitivity = value; }

    Engine::Vector2 Velocity() const noexcept { return m_velocity; }
    void SetVelocity(Engine::Vector2 velocity) noexcept { m_velocity = velocity; }
    void StopMovement() noexcept { m_velocity = {}; }
    bool IsDragging() const noexcept { return m_dragging; }

    Engine::Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Engine::Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(0, value); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(1, value); }

    // Raised with the normalised position whenever the content moved in a frame.
    UIEvent<Engine::Vector2>& OnValueChanged() noexcept { return m_onValueChanged; }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    // A mouse wheel turned by delta notches over the view (positive y: towards the top); the
    // content moves WHEEL_NOTCH_DISTANCE times the sensitivity a notch and stops at its ends
    // unless unrestricted.
    virtual void OnScroll(Engine::Vector2 delta);
    // Hands a wheel turn to the scroll view under the position, if any; answers whether one took it.
    static bool DeliverWheel(Engine::Vector2 position, Engine::Vector2 delta);

protected:
    void Update() override {}
    void LateUpdate() override;
    void SetContentAnchoredPosition(Engine::Vector2 position);

private:
    struct Bounds {
        Engine::Vector2 min;
        Engine::Vector2 max;
        Engine::Vector2 Size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    Engine::Vector2 CalculateOffset(Engine::Vector2 delta) const;
    Engine::Vector2 LocalPointer(Engine::Vector2 world) const;
    void SetNormalizedAxis(int axis, float value);

    Engine::RectTransform* m_content = nullptr;
    Engine::RectTransform* m_viewport = nullptr;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    float m_scrollSensitivity = 1;

    Engine::Vector2 m_velocity;
    bool m_dragging = false;
    Engine::Vector2 m_pointerStart;
    Engine::Vector2 m_contentStart;
    Engine::Vector2 m_previousPosition;
    bool m_havePrevious = false;
    UIEvent<Engine::Vector2> m_onValueChanged;
};

}  // namespace Platform::UI
