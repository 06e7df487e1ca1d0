#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace Platform::UI {

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_toggles.begin(), m_toggles.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    std::copy_if(m_toggles.begin(), m_toggles.end(), std::back_inserter(on),
                 [](const Toggle* t) { return t->IsOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = m_allowSwitchOff;
    m_allowSwitchOff = true;
    for (Toggle* toggle : std::vector<Toggle*>(m_toggles)) {
        toggle->Set(false, notify);
    }
    m_allowSwitchOff = allowed;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (Toggle* other : std::vector<Toggle*>(m_toggles)) {
        if (other != &toggle && other->m_isOn) {
            other->m_isOn = false;
            other->ShowCheck();
            if (notify)
                other->m_onValueChanged.Invoke(false);
        }
    }
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(m_toggles.begin(), m_toggles.end(), &toggle) == m_toggles.end()) {
        m_toggles.push_back(&toggle);
    }
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(m_toggles, &toggle);
}

void ToggleGroup::OnDestroy() {
    for (Toggle* toggle : m_toggles)
        toggle->m_group = nullptr;
    m_toggles.clear();
}

}  // namespace Platform::UI
