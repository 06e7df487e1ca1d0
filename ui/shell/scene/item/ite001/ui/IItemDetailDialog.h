#pragma once

#include <memory>

#include "infrastructure/data/item/ItemData.h"
#include "platform/async/Task.h"

namespace VRDA::UI::Scene::Item::ITE001::UI {

// What the shell needs of the item screen's detail dialog.
class IItemDetailDialog {
public:
    virtual ~IItemDetailDialog() = default;

    // Loads the item's icon and, once it has arrived, fills the icon, name, expiry line and
    // description and sets up the buttons.
    virtual Platform::Task<void> Init(
        std::shared_ptr<const Infrastructure::Data::Item::ItemData> itemData) = 0;
};

}  // namespace VRDA::UI::Scene::Item::ITE001::UI
