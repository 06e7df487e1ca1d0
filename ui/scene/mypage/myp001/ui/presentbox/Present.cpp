#include "ui/scene/mypage/myp001/ui/presentbox/Present.h"

#include <utility>

#include "platform/assets/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/utility/StringUtility.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI::PresentBox {

namespace {

using Utility::StringUtility;

void Put(Platform::UI::Text* text, const std::string& value) {
    if (text != nullptr)
        text->SetText(value);
}

}  // namespace

std::string Present::NameWithQuantity(const std::string& name, std::int32_t quantity) {
    return name + "×<color=#C9E9FF>" + StringUtility::ConvertNumToCommaSeparatedNum(quantity) + "</color>";
}

void Present::Init(const Infrastructure::Data::PresentBox::PresentData& data,
                   std::shared_ptr<Platform::Assets::Sprite> icon) {
    if (m_parts.itemImage == nullptr)
        return;
    m_parts.itemImage->SetSprite(std::move(icon));
    if (m_parts.itemImage->GetSprite() == nullptr)
        return;
    Put(m_parts.itemNameText, NameWithQuantity(data.ItemName(), data.ItemQuantity()));
    Put(m_parts.itemDescriptionText, data.ItemDescript());
    Put(m_parts.acquiredDateText, StringUtility::ConvertDateTimeToTimeFormat(data.AcquiredDate()));
    Put(m_parts.limitTimeText, StringUtility::GetLimitDateFromPresentData(data));
}

void Present::OnClickButton() {
    if (m_onClickButtonCallback)
        Run(m_onClickButtonCallback);
}

Platform::Engine::OwnedTask<void> Present::Run(Action action) {
    Platform::Task<void> running = action();
    co_await running;
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::PresentBox
