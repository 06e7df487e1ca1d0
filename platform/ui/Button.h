#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Platform::UI {

// A selectable that raises its click event when a press is released on it, while interactable.
class Button : public Selectable, public Engine::IPointerClickHandler {
public:
    UIEvent<>& OnClick() noexcept { return m_onClick; }
    void OnPointerClick(Engine::PointerEventData& eventData) override;

private:
    UIEvent<> m_onClick;
};

}  // namespace Platform::UI
