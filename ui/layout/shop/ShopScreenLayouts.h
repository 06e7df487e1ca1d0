#pragma once

namespace VRDA::UI::Layout::Shop {

// The shop screen's own dialogs, which the shop and item-use services create by the names their
// interfaces carry: the card-capacity chooser and the before/after dialog.
void RegisterShopScreenDialogs();

// The shop screen itself, by its scene code: a panel of two shop buttons under the menu frame.
inline constexpr const char* SHOP_SCENE_CODE = "SHO001";
void RegisterShopScene();

}  // namespace VRDA::UI::Layout::Shop
