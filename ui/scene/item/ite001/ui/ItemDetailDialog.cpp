/*
 * Fills an item dialog in one go once its icon has loaded: face, description, then the derived
 * kind's Initialize. As each Init raises m_bind, a fill that waited too long finds another number
 * and stops.
 */
#include "ui/scene/item/ite001/ui/ItemDetailDialog.h"

#include <utility>

#include "ui/common/scene/common/item/ItemIcon.h"

namespace VRDA::UI::Scene::Item::ITE001::UI {

Platform::Task<void> ItemDetailDialog::Init(
    std::shared_ptr<const Infrastructure::Data::Item::ItemData> itemData) {
    return Fill(std::move(itemData), ++m_bind);
}

Platform::Engine::OwnedTask<void> ItemDetailDialog::Fill(
    std::shared_ptr<const Infrastructure::Data::Item::ItemData> item, std::uint64_t bind) {
    if (!item) {
        co_return;
    }
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading =
        LoadItemIcon(m_iconLoader, item->ThumbnailResourseID());
    std::shared_ptr<Platform::Assets::Sprite> picture = co_await loading;
    // A missing icon also stops here, before any text is set or Initialize is called.
    if (!picture || bind != m_bind) {
        co_return;
    }
    ShowItemFace(m_detailParts, std::move(picture), *item, Common::Item::ItemIcon::TP_FP_SCALE, "使用期限：");
    SetMessage(item->Descript());
    Initialize(*item);
}

}  // namespace VRDA::UI::Scene::Item::ITE001::UI
