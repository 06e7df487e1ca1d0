/*
 * Builds, updates and removes the item rows of a list dialog. AddItemGroup creates a row from the
 * template and hands it to the caller to fill. m_rows keeps weak references in order of creation,
 * so a row destroyed elsewhere is skipped or dropped rather than touched.
 */
#include "ui/shell/scene/common/dialog/ItemListDialog.h"

#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "ui/shell/scene/common/ItemGroup.h"

namespace VRDA::UI::Scene::Common::Dialog {

void ItemListDialog::OnInit() {
    SetButtonText("閉じる");
    SetEnableAutoDestroy(true);
    // Replaces a callback registered before this runs; one registered later replaces this one and
    // must then close the dialog itself.
    RegisterClickButtonCallback([this] {
        Close();
        return Platform::Tasks::CompletedTask();
    });
}

ItemGroup* ItemListDialog::AddItemGroup() {
    Platform::Engine::GameObject* object = Platform::Engine::Templates::Instantiate(
        m_listParts.itemGroupPrefab, m_listParts.contentRectTransform, false);
    auto* row = object->GetComponent<ItemGroup>();
    if (!row) {
        // The copy already exists, so it is destroyed before the throw and leaves no stray object
        // behind.
        Platform::Engine::Destroy(object);
        throw Platform::InvalidOperationException("the item row template " + m_listParts.itemGroupPrefab +
                                                  " carries no item row");
    }
    m_rows.emplace_back(row);
    return row;
}

void ItemListDialog::Clear() {
    for (const auto& row : m_rows) {
        if (ItemGroup* alive = row.Get()) {
            Platform::Engine::Destroy(&alive->GetGameObject());
        }
    }
    m_rows.clear();
}

// Goes through the whole list, not just to the first match: rows of items A, B, A with a count of
// 0 for a real item A end as B alone. erase returns the following row, so those branches skip the
// step forward.
void ItemListDialog::UpdataItemDisplay(std::int32_t itemId, std::int32_t quantity) {
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        ItemGroup* row = it->Get();
        if (!row) {
            it = m_rows.erase(it);
            continue;
        }
        if (row->GetItemId() == itemId) {
            if (quantity != 0) {
                row->SetCount(quantity);
            } else if (itemId != ItemGroup::NO_ITEM_ID) {
                Platform::Engine::Destroy(&row->GetGameObject());
                it = m_rows.erase(it);
                continue;
            }
        }
        ++it;
    }
}

void ItemListDialog::SetInvalidButton() {
    for (ItemGroup* row : Rows()) {
        row->SetInvalidButton();
    }
}

std::vector<ItemGroup*> ItemListDialog::Rows() const {
    std::vector<ItemGroup*> rows;
    for (const auto& row : m_rows) {
        if (ItemGroup* alive = row.Get()) {
            rows.push_back(alive);
        }
    }
    return rows;
}

}  // namespace VRDA::UI::Scene::Common::Dialog
