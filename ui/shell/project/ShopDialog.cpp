/*
 * Fills the crystal shop dialog and forwards its clicks to functions supplied from outside.
 * SetShopData writes the balances and rebuilds the rows, and a click on a row runs through
 * RunProductButton to the registered product callback. Rows and notice buttons copy the link
 * functions while they are being set up, so a later SetLinks does not reach them.
 */
#include "ui/shell/project/ShopDialog.h"

#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/shell/scene/common/shop/ProductListItem.h"

namespace VRDA::UI::Project {
namespace {

using Utility::StringUtility;

void Write(Platform::UI::Text* text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

void OnClickOpen(Platform::UI::Button* button, const ShopDialog::PageOpener& open) {
    if (!button) {
        return;
    }
    button->OnClick().AddListener([open] {
        // An empty opener is tolerated: the button stays and its click does nothing.
        if (open) {
            open();
        }
    });
}

}  // namespace

void ShopDialog::OnInit() {
    SetTitle("ショップ");
    SetEnableAutoDestroy(true);
    SetButtonText("閉じる");
    RegisterClickButtonCallback([this] {
        Close();
        return Platform::Tasks::CompletedTask();
    });
    OnClickOpen(m_shopParts.paymentServicesActButton, m_links.openPaymentServicesAct);
    OnClickOpen(m_shopParts.specifiedCommercialTransactionsLawButton,
                m_links.openSpecifiedCommercialTransactionsLaw);
}

void ShopDialog::SetShopData(
    std::int32_t paidCrystal, std::int32_t freeCrystal,
    const Infrastructure::Data::List<Infrastructure::Data::Shop::ProductData>& productList) {
    SetCrystals(paidCrystal, freeCrystal);
    InitItemList(productList);
}

void ShopDialog::SetCrystals(std::int32_t paidCrystal, std::int32_t freeCrystal) {
    Write(m_shopParts.paidCrystalText, StringUtility::ConvertNumToCommaSeparatedNum(paidCrystal));
    Write(m_shopParts.freeCrystalText, StringUtility::ConvertNumToCommaSeparatedNum(freeCrystal));
    // The sum is taken in 64 bits: 2,000,000,000 paid and 1,000,000,000 free make 3,000,000,000,
    // more than a 32-bit count holds.
    Write(m_shopParts.crystalText,
          StringUtility::ConvertNumToCommaSeparatedNum(static_cast<std::int64_t>(paidCrystal) + freeCrystal));
}

void ShopDialog::InitItemList(
    const Infrastructure::Data::List<Infrastructure::Data::Shop::ProductData>& productList) {
    ClearList();
    for (const auto& product : productList) {
        Platform::Engine::GameObject* row =
            Platform::Engine::Templates::Instantiate(m_shopParts.itemTemplate, m_shopParts.itemRoot, false);
        auto* item = row->GetComponent<Scene::Common::Shop::ProductListItem>();
        if (!item) {
            // The unusable row goes before the throw; rows built earlier in the loop stay.
            Platform::Engine::Destroy(row);
            throw Platform::InvalidOperationException("the shop row template " + m_shopParts.itemTemplate +
                                                      " carries no product row");
        }
        item->SetIconLoader(m_links.iconLoader);
        item->Init(product);
        // The product is captured by copy because productList is only borrowed for this call.
        item->RegisterClickButtonCallback([this, product] { return RunProductButton(product); });
    }
}

Platform::Task<void> ShopDialog::RunProductButton(Product product) {
    if (m_productButtonEvent) {
        // The local copy keeps the callable alive while its task runs, even if another callback is
        // registered meanwhile.
        ProductCallback callback = m_productButtonEvent;
        auto running = callback(std::move(product));
        co_await running;
    }
}

void ShopDialog::ClearList() {
    if (!m_shopParts.itemRoot) {
        return;
    }
    // Counting upwards works because destroyed rows remain children until the frame ends. With
    // three rows, immediate removal would shift the third to index 1 and end the loop early.
    for (std::size_t i = 0; i < m_shopParts.itemRoot->ChildCount(); ++i) {
        Platform::Engine::Destroy(m_shopParts.itemRoot->GetChild(i));
    }
}

}  // namespace VRDA::UI::Project
