#pragma once

namespace VRDA::UI::Layout::Shop {

// The shop screen's own dialogs, which the shop and item-use services create by the names their
// interfaces carry: the card-capacity chooser and the before/after dialog.
void RegisterShopScreenDialogs();

}  // namespace VRDA::UI::Layout::Shop
