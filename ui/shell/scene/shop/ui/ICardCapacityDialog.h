#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "infrastructure/data/shop/CardCapacityShopInfoData.h"

namespace VRDA::UI::Scene::Shop::UI {

// What the shop service needs of the shop screen's card-capacity dialog, a double-button dialog
// whose right button reads "確認". The dialog's template registers under TEMPLATE_NAME and its
// object carries a component implementing this beside its dialog base.
class ICardCapacityDialog {
public:
    static constexpr std::string_view TEMPLATE_NAME = "CardCapacityDialog";

    virtual ~ICardCapacityDialog() = default;

    // Shows the stock, capacity and crystals before and after; the quantity starts at 0 with the
    // right button disabled.
    virtual void Initialize(
        std::shared_ptr<const Infrastructure::Data::Shop::CardCapacityShopInfoData> data) = 0;
    virtual std::int32_t GetPurchaseQuantity() const = 0;
};

}  // namespace VRDA::UI::Scene::Shop::UI
