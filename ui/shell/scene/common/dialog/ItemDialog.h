/*
 * A single-button dialog that shows one item through a row handed in from outside.
 * SetItemGroupPart has to come before the two setters that fill the row, as they do nothing
 * without one.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/engine/Math.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Common {
class ItemGroup;
}

namespace VRDA::UI::Scene::Common::Dialog {

// One item row on show, with "閉じる".
class ItemDialog : public SingleButtonDialog {
public:
    static const Platform::Engine::Vector3 ITEM_ICON_SCALE;

    void SetItemGroupPart(ItemGroup* itemGroup) noexcept { m_itemGroup = itemGroup; }
    ItemGroup* GetItemGroup() const noexcept { return m_itemGroup; }

    void SetItemGroup(std::string name, std::string description);
    // The quantity stays hidden.
    void SetItemIcon(std::shared_ptr<Platform::Assets::Sprite> picture, std::int32_t quantity);

protected:
    void OnInit() override;

private:
    // Held as a plain pointer: this class neither creates nor deletes the row, and null means none
    // is set.
    ItemGroup* m_itemGroup = nullptr;
};

}  // namespace VRDA::UI::Scene::Common::Dialog
