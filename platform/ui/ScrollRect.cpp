/*
 * Scrolls a content rectangle by changing its anchored position from drags, wheel turns and a step
 * each frame. A drag follows the pointer's total travel since it began; LateUpdate measures
 * velocity meanwhile and, after release, applies the spring or the glide. CalculateOffset is the
 * common rule for the edges: it compares the bounds of view and content, both in viewport space,
 * and answers the correction a trial movement would need.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Platform::UI {

using Engine::Vector2;
using Engine::Vector3;

namespace {

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Turns an overrun into a smaller one that nears the view's size without reaching it, keeping the
// sign.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0)
        return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target that arrives in about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e to the power -x and stays between 0 and 1 for positive x, so a long frame
    // can't make the spring blow up.
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float result = target + (change + temp) * exp;
    // Once the result passes the target it is set onto it, which makes the velocity 0. The
    // division needs a positive deltaTime, which LateUpdate checks.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = (result - target) / deltaTime;
    }
    return result;
}

}  // namespace

Engine::RectTransform* ScrollRect::Viewport() const {
    return m_viewport ? m_viewport : GetRectTransform();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Engine::RectTransform* view = Viewport();
    if (!view)
        return {};
    const Engine::Rect rect = view->GetRect();
    return {rect.Min(), rect.Max()};
}

// The content's rectangle in the viewport's space, grown to the view's size around the
// content's pivot when it is smaller, so a short list rests where its pivot puts it.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const Engine::RectTransform* view = Viewport();
    if (!m_content || !view)
        return {};
    Vector3 corners[4];
    m_content->GetWorldCorners(corners);
    Vector2 min{INFINITY, INFINITY};
    Vector2 max{-INFINITY, -INFINITY};
    for (const Vector3& corner : corners) {
        const Vector3 local = view->InverseTransformPoint(corner);
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    const Bounds viewBounds = ViewBounds();
    const Vector2 pivot = m_content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // With a view 400 high, content 100 high and a pivot y of 1, the missing 300 all go below,
        // so the content rests at the top.
        const float missing = At(viewBounds.Size(), axis) - (At(max, axis) - At(min, axis));
        if (missing > 0) {
            At(min, axis) -= missing * At(pivot, axis);
            At(max, axis) += missing * (1 - At(pivot, axis));
        }
    }
    return {min, max};
}

// Answers the shift that closes a gap between the content's edge and the view's after moving by
// delta. If the view starts at 0 and the content would start at 10, the offset is -10.
// ContentBounds is at least as large as the view, so an axis has a gap on one side at most.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (m_movementType == MovementType::Unrestricted)
        return offset;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const bool enabled[] = {m_horizontal, m_vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis])
            continue;
        const float min = At(content.min, axis) + At(delta, axis);
        const float max = At(content.max, axis) + At(delta, axis);
        if (min > At(view.min, axis) + 0.001f) {
            At(offset, axis) = At(view.min, axis) - min;
        } else if (max < At(view.max, axis) - 0.001f) {
            At(offset, axis) = At(view.max, axis) - max;
        }
    }
    return offset;
}

// The viewport's space stays put while the content moves, so a drag doesn't disturb its own
// measurements.
Vector2 ScrollRect::LocalPointer(Vector2 world) const {
    const Engine::RectTransform* view = Viewport();
    return view ? view->InverseTransformPoint(Vector3(world)).XY() : world;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    // A disabled axis keeps its present value, so callers may compute both. The content must be
    // set.
    if (!m_horizontal)
        position.x = m_content->AnchoredPosition().x;
    if (!m_vertical)
        position.y = m_content->AnchoredPosition().y;
    m_content->SetAnchoredPosition(position);
}

void ScrollRect::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !m_content)
        return;
    // Grabbing the content stops its glide. The two start points let OnDrag work from the total
    // travel, so rounding doesn't build up over the drag.
    m_velocity = {};
    m_dragging = true;
    m_pointerStart = LocalPointer(eventData.position);
    m_contentStart = m_content->AnchoredPosition();
}

void ScrollRect::OnDrag(Engine::PointerEventData& eventData) {
    if (!m_dragging || !IsActiveAndEnabled() || !m_content)
        return;
    Vector2 position = m_contentStart + (LocalPointer(eventData.position) - m_pointerStart);
    // CalculateOffset expects a movement from the present position, not a position.
    const Vector2 offset = CalculateOffset(position - m_content->AnchoredPosition());
    position += offset;
    if (m_movementType == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (At(offset, axis) != 0) {
                // The position already sits at the edge here, and part of the overrun is given
                // back. Pulling 500 past the lower edge of a 1000-unit view gives an offset of
                // -500 and a RubberDelta of about -216, so the content shows 216 past the edge.
                At(position, axis) -= RubberDelta(At(offset, axis), At(viewSize, axis));
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(Engine::PointerEventData&) {
    m_dragging = false;
}

void ScrollRect::OnScroll(Vector2 delta) {
    if (!IsActiveAndEnabled() || !m_content)
        return;
    // A view that scrolls only sideways takes an ordinary vertical wheel turn as a horizontal one.
    if (m_horizontal && !m_vertical && delta.x == 0) {
        delta.x = delta.y;
    }
    // A turn towards the top shows what lies above: the content moves down (and right), by about a
    // row a notch. A wheel has nothing to spring back from, so only an unrestricted view passes its
    // content's ends.
    const Vector2 step = Vector2(delta.x, -delta.y) * (WHEEL_NOTCH_DISTANCE * m_scrollSensitivity);
    Vector2 position = m_content->AnchoredPosition() + step;
    if (m_movementType != MovementType::Unrestricted) {
        position += CalculateOffset(position - m_content->AnchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

bool ScrollRect::DeliverWheel(Vector2 position, Vector2 delta) {
    Engine::GameObject* hit = Engine::PointerInput::Raycast(position);
    if (!hit)
        return false;
    // The hit is usually something inside the content, so the scroll view is looked for up its
    // parents. True is answered even if the content is already at its end.
    auto* scroll = hit->GetComponentInParent<ScrollRect>();
    if (!scroll)
        return false;
    scroll->OnScroll(delta);
    return true;
}

void ScrollRect::LateUpdate() {
    if (!m_content)
        return;
    // Unscaled time keeps scrolling alive while the game's time scale is zero.
    const float dt = Engine::Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset({});
    if (!m_dragging && dt > 0 && (offset != Vector2() || m_velocity != Vector2())) {
        Vector2 position = m_content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Springs towards the edge, which lies at the present position plus the offset. The
            // speed is carried from frame to frame, as SmoothDamp needs, and is dropped below 1
            // unit per second so the content comes to rest.
            if (m_movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(m_velocity, axis);
                At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis),
                                                speed, m_elasticity, dt);
                if (std::abs(speed) < 1)
                    speed = 0;
                At(m_velocity, axis) = speed;
            } else if (m_inertia) {
                // Raising the rate to the frame time makes the slowing independent of the frame
                // rate: at 0.135, a speed of 1000 is 135 after one second however many frames that
                // took.
                At(m_velocity, axis) *= std::pow(m_decelerationRate, dt);
                if (std::abs(At(m_velocity, axis)) < 1)
                    At(m_velocity, axis) = 0;
                At(position, axis) += At(m_velocity, axis) * dt;
            } else {
                At(m_velocity, axis) = 0;
            }
        }
        if (m_movementType == MovementType::Clamped) {
            position += CalculateOffset(position - m_content->AnchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    // Blends the measured speed in gradually, a sixth of the way at 60 frames a second, so one
    // jerky frame doesn't decide the glide. This must run before m_previousPosition is updated
    // below.
    if (m_dragging && m_inertia && dt > 0 && m_havePrevious) {
        const Vector2 fresh = (m_content->AnchoredPosition() - m_previousPosition) / dt;
        m_velocity = Vector2::Lerp(m_velocity, fresh, dt * 10);
    }
    const Vector2 now = m_content->AnchoredPosition();
    // The first frame only records the position and raises nothing. The position is read before
    // the event, so a move made by a listener is reported in the next frame.
    if (!m_havePrevious || now != m_previousPosition) {
        if (m_havePrevious)
            m_onValueChanged.Invoke(NormalizedPosition());
        m_previousPosition = now;
        m_havePrevious = true;
    }
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = At(content.Size(), axis) - At(view.Size(), axis);
        // Content that fits has been grown to the view's size, leaving nothing to divide by, so
        // the answer is just 0 or 1.
        if (hidden <= 0.001f) {
            At(result, axis) = At(view.min, axis) > At(content.min, axis) + 0.001f ? 1.0f : 0.0f;
        } else {
            // With a view from 0 to 400 and content from -600 to 400, 600 are hidden and the
            // result is 600 / 600 = 1, the top.
            At(result, axis) = (At(view.min, axis) - At(content.min, axis)) / hidden;
        }
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    if (!m_content)
        return;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float hidden = At(content.Size(), axis) - At(view.Size(), axis);
    // The inverse of NormalizedPosition: with 600 hidden, a value of 0.5 puts the content's lower
    // edge 300 below the view's. The value is not limited to 0 to 1.
    const float targetMin = At(view.min, axis) - value * std::max(hidden, 0.0f);
    Vector2 anchored = m_content->AnchoredPosition();
    At(anchored, axis) += targetMin - At(content.min, axis);
    // Set directly, so the position can be changed on an axis that is disabled for dragging.
    m_content->SetAnchoredPosition(anchored);
    // Clears both axes, so an earlier glide doesn't carry the content away from the position just
    // set.
    m_velocity = {};
}

}  // namespace Platform::UI
