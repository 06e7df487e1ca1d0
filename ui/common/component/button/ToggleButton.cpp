/*
 * Holds an on/off state and paints it on an image and an optional label. A tap does not change the
 * state here: the click listener hands the button to its group, which decides the new states and
 * calls back into SetState or SetIsOn and UpdateUI.
 */
#include "ui/common/component/button/ToggleButton.h"

#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/ToggleButtonGroup.h"

namespace VRDA::UI::Component::Button {

Platform::UI::Image* ToggleButton::StateImage() const {
    if (m_looks.targetImage) {
        return m_looks.targetImage;
    }
    if (!m_looks.button) {
        return nullptr;
    }
    // A button's target graphic need not be an image; if it is not, the image component beside the
    // button is used.
    if (auto* image = dynamic_cast<Platform::UI::Image*>(m_looks.button->TargetGraphic())) {
        return image;
    }
    return m_looks.button->GetComponent<Platform::UI::Image>();
}

void ToggleButton::SetIntaractable(bool isEnable) {
    m_looks.button->SetInteractable(isEnable);
}

void ToggleButton::SetState(bool isOn) {
    m_isOn = isOn;
    UpdateUI();
}

void ToggleButton::UpdateUI() {
    // The state is already stored by now, but the disabled look stays. SetIntaractable does not
    // repaint, so a change made while disabled shows at the next UpdateUI after enabling.
    if (!m_looks.button->IsInteractable()) {
        return;
    }
    if (auto* image = StateImage()) {
        image->SetSprite(m_isOn ? m_looks.onImage : m_looks.offImage);
    }
    if (m_looks.text) {
        m_looks.text->SetColor((m_isOn ? ON_TEXT_COLOR : OFF_TEXT_COLOR).ToColor());
    }
}

void ToggleButton::SetToggleGroup(ToggleButtonGroup* group, std::int32_t idx) {
    m_index = idx;
    m_toggleGroup = group;
    // Weak handles: the button's click event may outlive the group or this component.
    const Platform::Engine::WeakRef<ToggleButtonGroup> weakGroup(group);
    const Platform::Engine::WeakRef<ToggleButton> self(this);
    // Each call adds a listener and removes none, so a button that joins twice reports every tap
    // twice.
    m_looks.button->OnClick().AddListener([weakGroup, self] {
        if (weakGroup && self) {
            weakGroup->OnClickToggleButton(self.Get());
        }
    });
}

void ToggleButton::SetText(std::string text) {
    if (!m_looks.text) {
        throw Platform::InvalidOperationException("the toggle button " + Name() + " has no label");
    }
    m_looks.text->SetText(std::move(text));
}

}  // namespace VRDA::UI::Component::Button
