/*
 * Shows the outcome of a sale behind a single closing button, and leaves the price layout to
 * SalePriceTexts, which the confirmation dialog uses too.
 */
#include "ui/scene/card/car001/ui/CardSellCompleteDialog.h"

#include "platform/engine/GameObject.h"

namespace VRDA::UI::Scene::Card::CAR001::UI {

void CardSellCompleteDialog::OnInit() {
    SetButtonText("閉じる");
    SetTitle("売却結果");
    RegisterClickButtonCallback([this] {
        Close();
        return Platform::Tasks::CompletedTask();
    });
}

void CardSellCompleteDialog::SetDialog(const Infrastructure::Data::Card::SellResultData& result) {
    // Without price data the price texts keep what they showed before.
    if (result.SellPriceData()) {
        m_parts.price.Write(*result.SellPriceData());
    }
    if (m_parts.noteObj) {
        m_parts.noteObj->SetActive(result.IsSendPresentBox());
    }
}

}  // namespace VRDA::UI::Scene::Card::CAR001::UI
