#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/engine/Math.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Scene::Common {

class ItemGroup;

// The ticket-use question of the gacha screens: one item row, "いいえ" closes, "はい" runs what the
// screen registers.
class ItemUseConfirmDialog : public Dialog::DoubleButtonDialog {
public:
    static const Platform::Engine::Vector3 ITEM_ICON_SCALE;

    void SetItemGroupPart(ItemGroup* itemGroup) noexcept { m_itemGroup = itemGroup; }
    ItemGroup* GetItemGroup() const noexcept { return m_itemGroup; }

    void SetItemGroup(std::string name, std::string description);
    void SetItemIcon(std::shared_ptr<Platform::Assets::Sprite> picture, std::int32_t quantity,
                     bool isQuantity);

protected:
    void OnInit() override;

private:
    ItemGroup* m_itemGroup = nullptr;
};

}  // namespace VRDA::UI::Scene::Common
