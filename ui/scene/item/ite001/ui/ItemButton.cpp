/*
 * Binds a list row to an item and runs the row's tap callback. Each Init raises m_bind and gives
 * the new number to Fill, which waits for the icon and writes the face only if its number is still
 * the current one. Until then the row keeps what it showed before.
 */
#include "ui/scene/item/ite001/ui/ItemButton.h"

#include <string>
#include <utility>

#include "ui/common/scene/common/item/ItemIcon.h"

namespace VRDA::UI::Scene::Item::ITE001::UI {
namespace {

// The callback is copied into the coroutine, so it outlives a replacement made while it runs.
Platform::Task<void> Run(ItemButton::ClickCallback callback) {
    Platform::Task<void> running = callback();
    co_await running;
}

}  // namespace

Platform::Task<void> ItemButton::Init(std::shared_ptr<const Infrastructure::Data::Item::TabItemData> item) {
    // After two quick calls the fills hold 1 and 2 while m_bind is 2, so the first one stops at
    // its check.
    return Fill(std::move(item), ++m_bind);
}

Platform::Task<void> ItemButton::OnClickButton() {
    if (!m_onClickButtonCallback) {
        return Platform::Tasks::CompletedTask();
    }
    return Run(m_onClickButtonCallback);
}

Platform::Engine::OwnedTask<void> ItemButton::Fill(
    std::shared_ptr<const Infrastructure::Data::Item::TabItemData> item, std::uint64_t bind) {
    // A null item has raised m_bind too, so it also cancels a load still under way.
    if (!item) {
        co_return;
    }
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading =
        LoadItemIcon(m_iconLoader, item->ThumbnailResourseID());
    std::shared_ptr<Platform::Assets::Sprite> picture = co_await loading;
    if (!picture || bind != m_bind) {
        co_return;
    }
    ShowItemFace({.icon = m_parts.icon, .nameText = m_parts.nameText, .limitText = m_parts.limitText},
                 std::move(picture), *item, Common::Item::ItemIcon::ITEMLIST_SCALE, "");
}

}  // namespace VRDA::UI::Scene::Item::ITE001::UI
