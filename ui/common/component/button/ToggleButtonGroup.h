#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"

namespace VRDA::UI::Component::Button {

class ToggleButton;

// A radio group of toggle buttons (tabs): a tap turns the tapped button on and every other off,
// also when it was on already, then runs the owner's callback with it.
class ToggleButtonGroup : public Platform::Engine::Component {
public:
    using ClickEvent = std::function<Platform::Task<void>(ToggleButton&)>;

    // The buttons in index order, as the template lists them.
    explicit ToggleButtonGroup(std::vector<ToggleButton*> toggleButtonList)
        : m_toggleButtonList(std::move(toggleButtonList)) {}

    const std::vector<ToggleButton*>& Buttons() const noexcept { return m_toggleButtonList; }

    void RegisterClickEvent(ClickEvent clickEvent) { m_clickEvent = std::move(clickEvent); }
    virtual void SetInteractable(bool interactable);
    // Throws ArgumentOutOfRangeException for an index outside the list.
    void SetInteractable(std::int32_t buttonIdx, bool interactable);
    // An index outside the list turns every button off.
    virtual void SetOnState(std::int32_t buttonIdx);
    // The task ends when the owner's callback has.
    virtual Platform::Task<void> OnClickToggleButton(ToggleButton* button);

protected:
    void Awake() override;
    ToggleButton& At(std::int32_t buttonIdx) const;
    Platform::Task<void> InvokeClickEvent(ToggleButton* button);

private:
    std::vector<ToggleButton*> m_toggleButtonList;
    ClickEvent m_clickEvent;
};

}  // namespace VRDA::UI::Component::Button
