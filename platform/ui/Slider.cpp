/*
 * Keeps a value within a range and shows it by stretching a fill rectangle. Value, range and
 * pointer changes go through Set, which clamps, stores, redraws and then notifies, but only when
 * the clamped value differs. A pointer position becomes a fraction of the slider's width and then
 * a value, so it follows the same path.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace Platform::UI {

float Slider::Clamp(float value) const {
    // std::clamp needs the lower bound first, so limits of 10 and 0 still clamp to 0..10.
    value = std::clamp(value, std::min(m_minValue, m_maxValue), std::max(m_minValue, m_maxValue));
    return m_wholeNumbers ? std::nearbyint(value) : value;  // halves to even
}

void Slider::SetMinValue(float value) {
    m_minValue = value;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    m_maxValue = value;
    Set(m_value, true);
    // Set returns early when the value stays the same, yet the fill moves: 5 of 10 is half, 5 of
    // 20 a quarter.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    m_wholeNumbers = value;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    if (clamped == m_value) {
        return;
    }
    m_value = clamped;
    UpdateVisuals();
    // Raised after the value is stored, so listeners already read the new one.
    if (notify) {
        m_onValueChanged.Invoke(m_value);
    }
}

float Slider::NormalizedValue() const {
    if (m_minValue == m_maxValue)
        return 0;
    return std::clamp((m_value - m_minValue) / (m_maxValue - m_minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(m_minValue + (m_maxValue - m_minValue) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::SetFillRect(Engine::RectTransform* rect) {
    m_fillRect = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    if (!m_fillRect || m_fillRect->IsDestroyed())
        return;
    m_fillRect->SetAnchors({0, 0}, {NormalizedValue(), 1});
    m_fillRect->SetAnchoredPosition({0, 0});
    m_fillRect->SetSizeDelta({0, 0});
}

void Slider::SetFromPointer(Engine::Vector2 position) {
    const Engine::RectTransform* rect = GetRectTransform();
    if (!rect)
        return;
    const Engine::Rect local = rect->GetRect();
    const Engine::Vector3 point = rect->InverseTransformPoint(Engine::Vector3(position));
    if (local.width <= 0)
        return;
    // With a left edge of -100 and a width of 200, a point at 50 gives 0.75; points outside clamp
    // to the ends.
    SetNormalizedValue((point.x - local.x) / local.width);
}

void Slider::OnPointerDown(Engine::PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetFromPointer(eventData.position);
    }
}

void Slider::OnDrag(Engine::PointerEventData& eventData) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetFromPointer(eventData.position);
    }
}

}  // namespace Platform::UI
