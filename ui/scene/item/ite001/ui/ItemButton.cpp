#include "ui/scene/item/ite001/ui/ItemButton.h"

#include <string>
#include <utility>

#include "domain/system/Datetime.h"
#include "platform/ui/Text.h"
#include "ui/common/scene/common/item/ItemIcon.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/scene/common/card/WidgetServices.h"

namespace VRDA::UI::Scene::Item::ITE001::UI {
namespace {

// The callback is copied into the coroutine, so it outlives a replacement made while it runs.
Platform::Task<void> Run(ItemButton::ClickCallback callback) {
    Platform::Task<void> running = callback();
    co_await running;
}

}  // namespace

Platform::Task<void> ItemButton::Init(std::shared_ptr<const Infrastructure::Data::Item::TabItemData> item) {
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
    if (!item) {
        co_return;
    }
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading =
        m_iconLoader ? m_iconLoader(item->ThumbnailResourseID())
                     : Common::Card::Assets().LoadItemIcon(item->ThumbnailResourseID());
    std::shared_ptr<Platform::Assets::Sprite> picture = co_await loading;
    if (!picture || bind != m_bind) {
        co_return;
    }
    if (m_parts.icon) {
        m_parts.icon->SetItemIcon(picture, item->Quantity(), Common::Item::ItemIcon::ITEMLIST_SCALE, true);
    }
    if (m_parts.nameText) {
        m_parts.nameText->SetText(item->Name());
    }
    if (m_parts.limitText) {
        m_parts.limitText->SetText(item->ExistsEndDate()
                                       ? ::VRDA::UI::Utility::StringUtility::ConvertDateTimeToLimitDate(
                                             Domain::System::Datetime::Now(), item->EndDate())
                                       : std::string());
    }
}

}  // namespace VRDA::UI::Scene::Item::ITE001::UI
