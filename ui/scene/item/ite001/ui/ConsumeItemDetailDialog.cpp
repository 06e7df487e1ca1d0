/*
 * Adds a close and a use button to the item detail. Initialising sets both labels and makes the
 * use button active; a quantity of zero or less, or the owner's request, disables it afterwards.
 * Taps are handed to the registered callbacks.
 */
#include "ui/scene/item/ite001/ui/ConsumeItemDetailDialog.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/scene/common/item/ItemIcon.h"

namespace VRDA::UI::Scene::Item::ITE001::UI {

void ConsumeItemDetailDialog::SetLeftButtonText(const std::string& text) {
    if (m_consumeParts.leftButtonText) {
        m_consumeParts.leftButtonText->SetText(text);
    }
}

void ConsumeItemDetailDialog::SetRightButtonText(const std::string& text) {
    if (m_consumeParts.rightButtonText) {
        m_consumeParts.rightButtonText->SetText(text);
    }
}

// With no callback registered, a completed task is returned, so the caller can await the result
// either way.
Platform::Task<void> ConsumeItemDetailDialog::OnClickLeftButton() {
    if (!m_OnClickLeftButtonCallback) {
        return Platform::Tasks::CompletedTask();
    }
    return InvokeClickCallback(m_OnClickLeftButtonCallback);
}

Platform::Task<void> ConsumeItemDetailDialog::OnClickRightButton() {
    if (!m_OnClickRightButtonCallback) {
        return Platform::Tasks::CompletedTask();
    }
    return InvokeClickCallback(m_OnClickRightButtonCallback);
}

// Makes the use button active whatever the previous item left behind, so any disabling has to come
// after this call.
void ConsumeItemDetailDialog::Initialize(const Infrastructure::Data::Item::ItemData& /*item*/) {
    SetLeftButtonText("閉じる");
    SetRightButtonText("使用する");
    SetRightButton(true);
}

void ConsumeItemDetailDialog::DeActiveRightButton() {
    SetRightButton(false);
}

// Only ever disables: 0 turns the use button off, while 3 leaves it as it was, even if it was
// already off.
void ConsumeItemDetailDialog::SetItemQuantity(std::int32_t quantity) {
    if (GetDetailParts().icon) {
        GetDetailParts().icon->SetQuantity(quantity);
    }
    if (quantity <= 0) {
        SetRightButton(false);
    }
}

// Picture and interactability change together, so the button never looks usable while refusing
// taps. Without an image component only the interactability changes.
void ConsumeItemDetailDialog::SetRightButton(bool usable) {
    Platform::UI::Button* button = m_consumeParts.rightButton;
    if (!button) {
        return;
    }
    if (auto* image = button->GetGameObject().GetComponent<Platform::UI::Image>()) {
        image->SetSprite(usable ? m_consumeParts.activeButton : m_consumeParts.deActiveButton);
    }
    button->SetInteractable(usable);
}

}  // namespace VRDA::UI::Scene::Item::ITE001::UI
