/*
 * Steps a purchase quantity up and down and redraws the dialog from it. Initialize stores the shop
 * data and starts the quantity at 0; the plus and minus clicks move it by one, then call
 * UpdataText for the texts and ApplyState for the buttons, notice and frame. Both take what they
 * show from ChooseCardCapacity, so the display is recomputed from data and quantity, not adjusted
 * in place. Widget pointers left null by the template are skipped, and until data is stored the
 * clicks do nothing.
 */
#include "ui/scene/shop/ui/CardCapacityDialog.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/scene/common/dialog/ChildDialogs.h"
#include "ui/scene/shop/ui/CardCapacityChoice.h"

namespace VRDA::UI::Scene::Shop::UI {
namespace {

// Parameters, not captures: the coroutine must not outlive a lambda it reads from.
Platform::Task<void> Closing(VRDA::UI::Common::DialogBase& dialog) {
    dialog.Close();
    co_return;
}

void Write(Platform::UI::Text* text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

void SetUsable(Platform::UI::Button* button, bool usable) {
    if (button) {
        button->SetInteractable(usable);
    }
}

Platform::Engine::GameObject* ObjectOf(Platform::UI::Button* button) {
    return button ? &button->GetGameObject() : nullptr;
}

}  // namespace

void CardCapacityDialog::OnInit() {
    SetTitle(TITLE);
    SetEnableAutoDestroy(true);
    SetLeftButtonText("キャンセル");
    RegisterClickLeftButtonCallback([this] { return Closing(*this); });
    // The right button gets a text here but no callback; the chosen amount is read through
    // GetPurchaseQuantity.
    SetRightButtonText("確認");
}

void CardCapacityDialog::Initialize(
    std::shared_ptr<const Infrastructure::Data::Shop::CardCapacityShopInfoData> data) {
    // Null data is ignored: the texts, the quantity and data stored earlier stay as they are.
    if (!data) {
        return;
    }
    m_cardCapacityShopInfoData = std::move(data);
    m_addCapacity = m_cardCapacityShopInfoData->AddCapacity();
    m_freeCrystal = m_cardCapacityShopInfoData->FreeCrystalQuantity();
    m_paidCrystal = m_cardCapacityShopInfoData->PaidCrystalQuantity();
    // Reset before ApplyState, which reads this member and would otherwise set the buttons for the
    // old quantity.
    m_purchaseQuantity = 0;
    const CardCapacityChoice choice = ChooseCardCapacity(*m_cardCapacityShopInfoData, 0);
    // The before texts are written here alone; a click rewrites just the after texts and the
    // crystals needed.
    Write(m_parts.beforeChangeNumber, choice.beforeChangeNumber);
    Write(m_parts.beforeCardCapacity, choice.beforeCardCapacity);
    Write(m_parts.beforePossessionCrystal, choice.beforePossessionCrystal);
    UpdataText(0);
    ApplyState();
}

void CardCapacityDialog::OnClickPlusButton() {
    if (!m_cardCapacityShopInfoData || !CanAffordOne(*m_cardCapacityShopInfoData)) {
        return;
    }
    // The plus button is off at the limit; a stray call must not take the quantity past it.
    if (!CanAddAnother(*m_cardCapacityShopInfoData, m_purchaseQuantity)) {
        return;
    }
    Common::Dialog::PlayTapSound();
    // The member moves first because ApplyState reads it: from 2, both the texts and the buttons
    // go to 3.
    ++m_purchaseQuantity;
    UpdataText(m_purchaseQuantity);
    ApplyState();
}

void CardCapacityDialog::OnClickMinusButton() {
    if (!m_cardCapacityShopInfoData || !CanAffordOne(*m_cardCapacityShopInfoData)) {
        return;
    }
    // 0 is the floor: the buttons are refreshed, with no sound and no step to -1.
    if (m_purchaseQuantity == 0) {
        ApplyState();
        return;
    }
    Common::Dialog::PlayTapSound();
    --m_purchaseQuantity;
    UpdataText(m_purchaseQuantity);
    ApplyState();
}

// Shows the quantity passed in and leaves m_purchaseQuantity alone, so callers pass the member's
// value to keep texts and buttons in step.
void CardCapacityDialog::UpdataText(std::int32_t quantity) {
    if (!m_cardCapacityShopInfoData) {
        return;
    }
    const CardCapacityChoice choice = ChooseCardCapacity(*m_cardCapacityShopInfoData, quantity);
    Write(m_parts.aftreChangeNumber, choice.afterChangeNumber);
    Write(m_parts.aftreCardCapacity, choice.afterCardCapacity);
    Write(m_parts.necessaryCrystal, choice.necessaryCrystal);
    Write(m_parts.aftrePossessionCrystal, choice.afterPossessionCrystal);
}

// The data must already be stored; Initialize and the click handlers make sure of it before they
// come here.
void CardCapacityDialog::ApplyState() {
    const CardCapacityChoice choice = ChooseCardCapacity(*m_cardCapacityShopInfoData, m_purchaseQuantity);
    Platform::UI::Button* confirm = GetButtonParts().rightButton;
    // Picture and interactability come from the same flag, so a button that looks off is also off
    // to taps.
    SetButtonSprite(ObjectOf(confirm), choice.confirmUsable ? m_parts.buttonActive : m_parts.buttonDeActive);
    SetUsable(confirm, choice.confirmUsable);
    if (m_parts.minusImage) {
        m_parts.minusImage->SetSprite(choice.minusUsable ? m_parts.minusButtonOn : m_parts.minusButtonOff);
    }
    SetUsable(m_parts.minusButton, choice.minusUsable);
    if (m_parts.plusImage) {
        m_parts.plusImage->SetSprite(choice.plusUsable ? m_parts.plusButtonOn : m_parts.plusButtonOff);
    }
    SetUsable(m_parts.plusButton, choice.plusUsable);
    if (m_parts.warningMessage) {
        m_parts.warningMessage->SetActive(choice.warningShown);
    }
    if (m_parts.crystalConfirmation) {
        Platform::Engine::Transform& frame = m_parts.crystalConfirmation->GetTransform();
        const float y = static_cast<float>(choice.frameAtWarning ? m_parts.frameWaringPositionY
                                                                 : m_parts.frameNormalPositionY);
        // x is kept from the frame, y is one of the two template heights and z becomes 0.
        frame.SetLocalPosition({frame.LocalPosition().x, y, 0});
    }
}

void CardCapacityDialog::SetButtonSprite(Platform::Engine::GameObject* object,
                                         const std::shared_ptr<Platform::Assets::Sprite>& sprite) {
    if (!object) {
        return;
    }
    // The picture is not on the button's own object but on this child; without the child or its
    // Image nothing is drawn.
    Platform::Engine::GameObject* root = object->Find("root");
    if (!root) {
        return;
    }
    if (auto* image = root->GetComponent<Platform::UI::Image>()) {
        image->SetSprite(sprite);
    }
}

}  // namespace VRDA::UI::Scene::Shop::UI
