#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/PointerInput.h"
#include "platform/ui/UIEvent.h"

namespace VRDA::UI::Component::Button {

// Tap and repeating long tap of a quantity stepper: a finger kept down gives its first long tap
// after 1.5 s and then one every 0.1 s; a release after a long tap is no tap.
class LongTapDetector : public Platform::Engine::Component,
                        public Platform::Engine::IPointerDownHandler,
                        public Platform::Engine::IPointerUpHandler {
public:
    static constexpr float LONG_TAP_TIME = 1.5f;
    static constexpr float LONG_TAP_INTERVAL = 0.1f;

    Platform::UI::UIEvent<>& OnTap() noexcept { return m_onTap; }
    Platform::UI::UIEvent<>& OnLongTap() noexcept { return m_onLongTap; }

    // The detector reacts only while active; its dialog switches it.
    bool IsActive() const noexcept { return m_isActive; }
    void SetIsActive(bool active) noexcept { m_isActive = active; }

    // Stops the repetition; a later release while active is a tap.
    void Cancel() noexcept;

    void OnPointerDown(Platform::Engine::PointerEventData& eventData) override;
    void OnPointerUp(Platform::Engine::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    Platform::UI::UIEvent<> m_onTap;
    Platform::UI::UIEvent<> m_onLongTap;
    bool m_isActive = false;
    float m_elapsed = 0;
    bool m_isTap = false;
    bool m_isLongTap = false;
};

}  // namespace VRDA::UI::Component::Button
