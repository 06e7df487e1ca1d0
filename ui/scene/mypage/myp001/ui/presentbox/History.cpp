/*
 * Fills a history row through Present::FillRow, so both lists look alike; the answer is dropped
 * because nothing more is written once the icon and shared texts are done.
 */
#include "ui/scene/mypage/myp001/ui/presentbox/History.h"

#include <utility>

#include "ui/scene/mypage/myp001/ui/presentbox/Present.h"

namespace VRDA::UI::Scene::Mypage::MYP001::UI::PresentBox {

void History::Init(const Infrastructure::Data::PresentBox::HistoryData& data,
                   std::shared_ptr<Platform::Assets::Sprite> icon) {
    Present::FillRow(m_parts.itemImage, m_parts.itemNameText, m_parts.itemDescriptionText,
                     m_parts.acquiredDateText, data, std::move(icon));
}

}  // namespace VRDA::UI::Scene::Mypage::MYP001::UI::PresentBox
