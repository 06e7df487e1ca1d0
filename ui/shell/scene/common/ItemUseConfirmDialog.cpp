/*
 * Sets up a yes/no dialog around one item row and passes texts and icon on to that row; without a
 * row the setters do nothing.
 */
#include "ui/shell/scene/common/ItemUseConfirmDialog.h"

#include <utility>

#include "ui/shell/scene/common/ItemGroup.h"

namespace VRDA::UI::Scene::Common {

const Platform::Engine::Vector3 ItemUseConfirmDialog::ITEM_ICON_SCALE{0.85f, 0.85f, 0.0f};

void ItemUseConfirmDialog::OnInit() {
    SetLeftButtonText("いいえ");
    RegisterClickLeftButtonCallback([this] {
        Close();
        return Platform::Tasks::CompletedTask();
    });
    // Only the label is set here; the action comes from the screen.
    SetRightButtonText("はい");
}

void ItemUseConfirmDialog::SetItemGroup(std::string name, std::string description) {
    if (m_itemGroup) {
        // Init also resets the icon's quantity and scale, so SetItemIcon must be called after this
        // to keep its values.
        m_itemGroup->Init(std::move(name), std::move(description));
    }
}

void ItemUseConfirmDialog::SetItemIcon(std::shared_ptr<Platform::Assets::Sprite> picture,
                                       std::int32_t quantity, bool isQuantity) {
    if (m_itemGroup) {
        m_itemGroup->SetItemIcon(std::move(picture), quantity, ITEM_ICON_SCALE, isQuantity);
    }
}

}  // namespace VRDA::UI::Scene::Common
