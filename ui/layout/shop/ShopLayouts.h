#pragma once

#include <cstdint>
#include <memory>

#include "platform/assets/Sprite.h"
#include "ui/layout/LayoutKit.h"

namespace VRDA::UI::Scene::Common::Item {
class ItemIcon;
}

namespace VRDA::UI::Layout::Shop {

// The templates of the shop and item-use services, their dialogs and rows.
inline constexpr const char* SHOP_MANAGER = "ShopManager";
inline constexpr const char* ITEM_USE_MANAGER = "ItemUseManager";
inline constexpr const char* SHOP_DIALOG = "ShopDialog";
inline constexpr const char* PRODUCT_LIST_ITEM = "ProductListItem";
inline constexpr const char* AGE_VERIFICATION_DIALOG = "AgeVerificationDialog";
inline constexpr const char* CRYSTAL_CONSUM_CONFIRM_DIALOG = "CrystalConsumConfirmDialog";
inline constexpr const char* CRYSTAL_PURCHASE_COMPLETE_DIALOG = "CrystalPurchaseCompleteDialog";
inline constexpr const char* ITEM_LIST_DIALOG = "ItemListDialog";
inline constexpr const char* ITEM_GROUP = "ItemGroup";
inline constexpr const char* ITEM_USE_CONFIRM_DIALOG = "ItemUseConfirmDialog";
inline constexpr const char* ITEM_DIALOG = "ItemDialog";

// Registers them with the running frame loop's template registry, with the shop screen's
// card-capacity and difference dialogs the managers name. The item-detail dialog belongs to the
// item screen, which registers it.
void RegisterShopLayouts();

// A plain picture of one colour, for the looks a template tells apart.
std::shared_ptr<Platform::Assets::Sprite> SolidPicture(std::uint8_t r, std::uint8_t g, std::uint8_t b);

// The item tile: the picture under a root that scales as a whole, and the two quantity frames.
Scene::Common::Item::ItemIcon& AddItemIcon(Platform::Engine::GameObject& parent, const Place& place);

}  // namespace VRDA::UI::Layout::Shop
