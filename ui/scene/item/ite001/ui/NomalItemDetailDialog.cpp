/*
 * Labels the dialog's one button and forwards its click to the registered callback; a missing
 * label widget is skipped.
 */
#include "ui/scene/item/ite001/ui/NomalItemDetailDialog.h"

#include "platform/ui/Text.h"

namespace VRDA::UI::Scene::Item::ITE001::UI {

void NomalItemDetailDialog::SetButtonText(const std::string& text) {
    if (m_nomalParts.buttonText) {
        m_nomalParts.buttonText->SetText(text);
    }
}

Platform::Task<void> NomalItemDetailDialog::OnClickButton() {
    if (!m_OnClickButtonCallback) {
        return Platform::Tasks::CompletedTask();
    }
    return InvokeClickCallback(m_OnClickButtonCallback);
}

// Called by the base's Fill after face and message are set, so the label changes along with them.
void NomalItemDetailDialog::Initialize(const Infrastructure::Data::Item::ItemData& /*item*/) {
    SetButtonText("閉じる");
}

}  // namespace VRDA::UI::Scene::Item::ITE001::UI
