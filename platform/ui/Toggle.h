#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace Platform::UI {

class ToggleGroup;

// An on/off control: a click flips it; its graphic (the check mark) is shown while on. In a
// group, turning one on turns the others off, and a group that allows no switching off keeps
// one on.
class Toggle : public Selectable, public Engine::IPointerClickHandler {
public:
    bool IsOn() const noexcept { return m_isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    // Changes the state (and the group's) without raising the value event.
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    UIEvent<bool>& OnValueChanged() noexcept { return m_onValueChanged; }
    void SetOnValueChanged(UIEvent<bool> event) { m_onValueChanged = std::move(event); }

    Graphic* CheckGraphic() const noexcept { return m_graphic; }
    void SetCheckGraphic(Graphic* graphic);
    ToggleGroup* Group() const noexcept { return m_group; }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(Engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowCheck();

    bool m_isOn = false;
    UIEvent<bool> m_onValueChanged;
    Graphic* m_graphic = nullptr;
    ToggleGroup* m_group = nullptr;
};

}  // namespace Platform::UI
