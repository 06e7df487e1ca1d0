#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::Engine {
class GameObject;
}

namespace VRDA::UI::Scene::Common {
class ItemGroup;
}

namespace VRDA::UI::Scene::Common::Dialog {

// A list of item rows with a close button.
class ItemListDialog : public SingleButtonDialog {
public:
    // What the template sets: the row template (carrying an ItemGroup) and the rows' container.
    struct Parts {
        std::string itemGroupPrefab{};
        Platform::Engine::GameObject* contentRectTransform = nullptr;
    };

    void SetListParts(Parts parts) { m_listParts = std::move(parts); }

    // A new row at the end of the list.
    ItemGroup* AddItemGroup();
    void Clear();
    // The rows of the item take the new count; a count of 0 removes them, except the row of no item.
    void UpdataItemDisplay(std::int32_t itemId, std::int32_t quantity);
    void SetInvalidButton();
    // The rows in display order.
    std::vector<ItemGroup*> Rows() const;

protected:
    void OnInit() override;

private:
    Parts m_listParts;
    std::vector<Platform::Engine::WeakRef<ItemGroup>> m_rows;
};

}  // namespace VRDA::UI::Scene::Common::Dialog
