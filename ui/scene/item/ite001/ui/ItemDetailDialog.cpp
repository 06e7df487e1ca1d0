#include "ui/scene/item/ite001/ui/ItemDetailDialog.h"

#include <utility>

#include "domain/system/Datetime.h"
#include "platform/ui/Text.h"
#include "ui/common/scene/common/item/ItemIcon.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/scene/common/card/WidgetServices.h"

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
        m_iconLoader ? m_iconLoader(item->ThumbnailResourseID())
                     : Common::Card::Assets().LoadItemIcon(item->ThumbnailResourseID());
    std::shared_ptr<Platform::Assets::Sprite> picture = co_await loading;
    if (!picture || bind != m_bind) {
        co_return;
    }
    if (m_detailParts.icon) {
        m_detailParts.icon->SetItemIcon(picture, item->Quantity(), Common::Item::ItemIcon::TP_FP_SCALE, true);
    }
    if (m_detailParts.nameText) {
        m_detailParts.nameText->SetText(item->Name());
    }
    if (m_detailParts.limitText) {
        m_detailParts.limitText->SetText(
            item->ExistsEndDate()
                ? "使用期限：" + ::VRDA::UI::Utility::StringUtility::ConvertDateTimeToLimitDate(
                                     Domain::System::Datetime::Now(), item->EndDate())
                : std::string());
    }
    SetMessage(item->Descript());
    Initialize(*item);
}

}  // namespace VRDA::UI::Scene::Item::ITE001::UI
