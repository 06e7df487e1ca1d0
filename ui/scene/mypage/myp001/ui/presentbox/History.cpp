#include "ui/scene/mypage/myp001/ui/presentbox/History.h"

#include <utility>

#include "platform/assets/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/scene/mypage/myp001/ui/presentbox/Present.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI::PresentBox {

void History::Init(const Infrastructure::Data::PresentBox::HistoryData& data,
                   std::shared_ptr<Platform::Assets::Sprite> icon) {
    if (m_parts.itemImage == nullptr)
        return;
    m_parts.itemImage->SetSprite(std::move(icon));
    if (m_parts.itemImage->GetSprite() == nullptr)
        return;
    if (m_parts.itemNameText != nullptr)
        m_parts.itemNameText->SetText(Present::NameWithQuantity(data.ItemName(), data.ItemQuantity()));
    if (m_parts.itemDescriptionText != nullptr)
        m_parts.itemDescriptionText->SetText(data.ItemDescript());
    if (m_parts.acquiredDateText != nullptr)
        m_parts.acquiredDateText->SetText(
            Utility::StringUtility::ConvertDateTimeToTimeFormat(data.AcquiredDate()));
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::PresentBox
