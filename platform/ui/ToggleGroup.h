#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace Platform::UI {

class Toggle;

// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
class ToggleGroup : public Engine::Component {
public:
    bool AllowSwitchOff() const noexcept { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool value) noexcept { m_allowSwitchOff = value; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    const std::vector<Toggle*>& Toggles() const noexcept { return m_toggles; }
    void SetAllTogglesOff(bool notify = true);
    // Turns every other toggle off.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);

protected:
    void OnDestroy() override;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);

    bool m_allowSwitchOff = false;
    std::vector<Toggle*> m_toggles;
};

}  // namespace Platform::UI
