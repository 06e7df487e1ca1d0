#pragma once

#include "platform/engine/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Platform::UI {

// A value between a minimum and a maximum, shown by a fill rectangle whose right anchor follows
// the value (left to right); pressing or dragging along the slider sets it.
class Slider : public Selectable, public Engine::IDragHandler {
public:
    float MinValue() const noexcept { return m_minValue; }
    void SetMinValue(float value);
    float MaxValue() const noexcept { return m_maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const noexcept { return m_wholeNumbers; }
    void SetWholeNumbers(bool value);

    float Value() const noexcept { return m_value; }
    // Clamped to the range and rounded with whole numbers; raises the event when it changed.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    Engine::RectTransform* FillRect() const noexcept { return m_fillRect; }
    void SetFillRect(Engine::RectTransform* rect);
    UIEvent<float>& OnValueChanged() noexcept { return m_onValueChanged; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void SetFromPointer(Engine::Vector2 position);

    float m_minValue = 0;
    float m_maxValue = 1;
    bool m_wholeNumbers = false;
    float m_value = 0;
    Engine::RectTransform* m_fillRect = nullptr;
    UIEvent<float> m_onValueChanged;
};

}  // namespace Platform::UI
