/*
 * Runs the quantity dialog of an exchange. Init loads the icon, stores the item, the balance and
 * the highest quantity, and draws the first state at quantity 0. The plus and minus handlers then
 * move the quantity by one and redraw through UpdateQuantity for the numbers and UpdateButtonState
 * for the buttons. Both work from the stored members, so those must be set before either is
 * called.
 */
#include "ui/scene/exchange/kou001/ui/ExchangeDialog.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/LongTapDetector.h"
#include "ui/common/scene/common/item/ItemIcon.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/scene/exchange/kou001/ui/ExchangeFormat.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Exchange::KOU001::UI {
namespace {

using Utility::StringUtility;

void Write(Platform::UI::Text* text, std::int64_t number) {
    if (text) {
        text->SetText(StringUtility::ConvertNumToCommaSeparatedNum(number));
    }
}

// A stepper's button and its long tap, on or off with their face.
void Switch(Platform::UI::Button* button, ::VRDA::UI::Component::Button::LongTapDetector* detector, bool on,
            const ExchangeDialog::Sprite& onSprite, const ExchangeDialog::Sprite& offSprite) {
    if (button) {
        button->SetInteractable(on);
        // The face changes only when both sprites are set; with one missing, the button keeps its
        // image and just its interactable state follows.
        if (auto* image = button->GetGameObject().GetComponent<Platform::UI::Image>();
            image && onSprite && offSprite) {
            image->SetSprite(on ? onSprite : offSprite);
        }
    }
    if (detector) {
        detector->SetIsActive(on);
        // A long tap may still be held when the quantity reaches its bound, so the detector is
        // cancelled as well as deactivated.
        if (!on) {
            detector->Cancel();
        }
    }
}

}  // namespace

Platform::Engine::OwnedTask<bool> ExchangeDialog::Init(ItemPtr data, std::int32_t point, bool isEvent) {
    SetTitle("交換");
    SetLeftButtonText("キャンセル");
    SetRightButtonText("交換する");
    if (!data) {
        co_return false;
    }
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading =
        Project::SceneRoot::I()->Asset()->LoadItemIcon(data->ThumbnailResourseID());
    auto sprite = co_await loading;
    // Leaving here keeps the item, balance and quantity of the previous Init, since none of them
    // is stored until the icon has loaded.
    if (!sprite) {
        co_return false;
    }
    const Parts& parts = m_exchangeParts;
    if (parts.icon) {
        parts.icon->SetItemIconExChange(std::move(sprite), data->Quantity(),
                                        Common::Item::ItemIcon::ITEMLIST_SCALE, true);
    }
    if (parts.fightStarImage) {
        parts.fightStarImage->SetActive(!isEvent);
    }
    if (parts.eventPointImage) {
        parts.eventPointImage->SetActive(isEvent);
    }
    m_point = point;
    // The dialog may be opened again for another item, so the count restarts at 0, which also
    // leaves the exchange button off until plus is pressed.
    m_exchangeQuantity = 0;
    m_itemData = data;
    if (parts.itemName) {
        parts.itemName->SetText(data->Name());
    }
    Write(parts.havePointBefore, point);
    Write(parts.exchangeQuantityBefore, m_exchangeQuantity);
    UpdateQuantity();
    m_plus =
        parts.plusButton
            ? parts.plusButton->GetGameObject().GetComponent<::VRDA::UI::Component::Button::LongTapDetector>()
            : nullptr;
    m_minus = parts.minusButton ? parts.minusButton->GetGameObject()
                                      .GetComponent<::VRDA::UI::Component::Button::LongTapDetector>()
                                : nullptr;
    // Must precede UpdateButtonState, which compares the quantity with this bound. At a bound of 0
    // both steppers start off.
    m_maxBuyCount = MaxExchangeCount(*data, point);
    UpdateButtonState();
    co_return true;
}

void ExchangeDialog::UpdateQuantity() {
    const std::int64_t price = m_itemData ? m_itemData->Price() : 0;
    // The product is taken in 64 bits, as price is widened first. With a balance of 1000 and a
    // price of 300, quantity 2 needs 600 and leaves 400.
    const std::int64_t need = price * m_exchangeQuantity;
    Write(m_exchangeParts.exchangeQuantityAfter, m_exchangeQuantity);
    Write(m_exchangeParts.needPoint, need);
    Write(m_exchangeParts.havePointAfter, m_point - need);
}

void ExchangeDialog::UpdateButtonState() {
    const Parts& parts = m_exchangeParts;
    // With a bound of 3, quantity 0 has plus alone on, 1 and 2 have both on, and 3 has minus alone
    // on.
    Switch(parts.plusButton, m_plus, m_exchangeQuantity < m_maxBuyCount, parts.plusOnSprite,
           parts.plusOffSprite);
    Switch(parts.minusButton, m_minus, m_exchangeQuantity > 0, parts.minusOnSprite, parts.minusOffSprite);
    if (parts.exchangeButton) {
        parts.exchangeButton->SetInteractable(m_exchangeQuantity > 0);
    }
}

void ExchangeDialog::OnCliskPlusButton() {
    // The long tap repeats faster than the button's state may follow: the bounds hold here too.
    if (m_exchangeQuantity >= m_maxBuyCount) {
        return;
    }
    ++m_exchangeQuantity;
    UpdateQuantity();
    UpdateButtonState();
}

void ExchangeDialog::OnCliskMinusButton() {
    if (m_exchangeQuantity <= 0) {
        return;
    }
    --m_exchangeQuantity;
    UpdateQuantity();
    UpdateButtonState();
}

}  // namespace VRDA::UI::Scene::Exchange::KOU001::UI
