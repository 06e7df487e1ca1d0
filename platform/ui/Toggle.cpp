#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace Platform::UI {

void Toggle::SetCheckGraphic(Graphic* graphic) {
    m_graphic = graphic;
    ShowCheck();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (m_group == group)
        return;
    if (m_group)
        m_group->Unregister(*this);
    m_group = group;
    if (m_group) {
        m_group->Register(*this);
        if (m_isOn)
            m_group->NotifyToggleOn(*this, false);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowCheck();
}

void Toggle::OnDestroy() {
    if (m_group)
        m_group->Unregister(*this);
    m_group = nullptr;
}

void Toggle::Set(bool value, bool notify) {
    const bool before = m_isOn;
    m_isOn = value;
    if (m_group && m_group->IsActiveAndEnabled()) {
        if (m_isOn || (!m_group->AnyTogglesOn() && !m_group->AllowSwitchOff())) {
            m_isOn = true;
            m_group->NotifyToggleOn(*this, notify);
        }
    }
    ShowCheck();
    if (notify && before != m_isOn) {
        m_onValueChanged.Invoke(m_isOn);
    }
}

void Toggle::ShowCheck() {
    if (m_graphic && !m_graphic->IsDestroyed()) {
        m_graphic->SetEnabled(m_isOn);
    }
}

void Toggle::OnPointerClick(Engine::PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!m_isOn);
    }
}

}  // namespace Platform::UI
