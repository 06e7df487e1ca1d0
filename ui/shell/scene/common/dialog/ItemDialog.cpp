/*
 * Passes an item's name, description and icon to its row, and labels the button in OnInit. Without
 * a row the setters do nothing.
 */
#include "ui/shell/scene/common/dialog/ItemDialog.h"

#include <utility>

#include "ui/shell/scene/common/ItemGroup.h"

namespace VRDA::UI::Scene::Common::Dialog {

const Platform::Engine::Vector3 ItemDialog::ITEM_ICON_SCALE{0.85f, 0.85f, 0.0f};

// Sets only the label; what a click does is left to the registered callback.
void ItemDialog::OnInit() {
    SetButtonText("閉じる");
}

void ItemDialog::SetItemGroup(std::string name, std::string description) {
    if (m_itemGroup) {
        m_itemGroup->Init(std::move(name), std::move(description));
    }
}

void ItemDialog::SetItemIcon(std::shared_ptr<Platform::Assets::Sprite> picture, std::int32_t quantity) {
    if (m_itemGroup) {
        m_itemGroup->SetItemIcon(std::move(picture), quantity, ITEM_ICON_SCALE, false);
    }
}

}  // namespace VRDA::UI::Scene::Common::Dialog
