/*
 * Fills a present row, with the part shared with history rows left to FillRow, and runs the
 * registered action when the row is tapped.
 */
#include "ui/scene/mypage/myp001/ui/presentbox/Present.h"

#include <utility>

namespace VRDA::UI::Scene::Mypage::MYP001::UI::PresentBox {

namespace {

using Utility::StringUtility;

}  // namespace

std::string Present::NameWithQuantity(const std::string& name, std::int32_t quantity) {
    return name + "×<color=#C9E9FF>" + StringUtility::ConvertNumToCommaSeparatedNum(quantity) + "</color>";
}

void Present::Init(const Infrastructure::Data::PresentBox::PresentData& data,
                   std::shared_ptr<Platform::Assets::Sprite> icon) {
    // The deadline follows the other texts: without an image or a sprite, none of them is changed.
    if (!FillRow(m_parts.itemImage, m_parts.itemNameText, m_parts.itemDescriptionText,
                 m_parts.acquiredDateText, data, std::move(icon)))
        return;
    if (m_parts.limitTimeText != nullptr)
        m_parts.limitTimeText->SetText(StringUtility::GetLimitDateFromPresentData(data));
}

void Present::OnClickButton() {
    if (m_onClickButtonCallback)
        Run(m_onClickButtonCallback);
}

// The copy in the task keeps the action alive if another is registered while it runs.
Platform::Engine::OwnedTask<void> Present::Run(Action action) {
    Platform::Task<void> running = action();
    co_await running;
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::PresentBox
