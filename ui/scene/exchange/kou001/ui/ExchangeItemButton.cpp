/*
 * Fills one item row and forwards its clicks. Init waits for the icon before it touches any part,
 * so a row changes as a whole and not piece by piece. As a row can be refilled during that wait, a
 * counter decides which fill may write.
 */
#include "ui/scene/exchange/kou001/ui/ExchangeItemButton.h"

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/common/scene/common/item/ItemIcon.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Exchange::KOU001::UI {
namespace {

using Limit = Infrastructure::Data::Exchange::ExchangeItemData::Limit;
using Utility::StringUtility;

void Show(Platform::Engine::GameObject* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

Platform::Engine::OwnedTask<void> ExchangeItemButton::Init(ItemPtr data, bool isEvent) {
    if (!data) {
        co_return;
    }
    // Each fill takes its own number before waiting. If fill 1 is still loading when fill 2
    // starts, m_fill becomes 2 and fill 1 drops its result when it resumes, whichever icon arrives
    // first.
    const std::uint64_t fill = ++m_fill;
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading =
        Project::SceneRoot::I()->Asset()->LoadItemIcon(data->ThumbnailResourseID());
    auto sprite = co_await loading;
    if (!sprite || fill != m_fill) {
        co_return;
    }
    if (m_parts.icon) {
        m_parts.icon->SetItemIconExChange(std::move(sprite), data->Quantity(),
                                          Common::Item::ItemIcon::EXCHANGE_ITEMLIST_SCALE, true);
    }
    Show(m_parts.fightStarImage, !isEvent);
    Show(m_parts.eventPointImage, isEvent);
    if (m_parts.nameText) {
        m_parts.nameText->SetText(data->Name());
    }
    if (m_parts.priceText) {
        m_parts.priceText->SetText(StringUtility::ConvertNumToCommaSeparatedNum(data->Price()));
    }
    // A once-only item counts as limited too, so it shows both its mark and its stock.
    const bool limited = data->LimitType() != Limit::None;
    Show(m_parts.stockOneDay, data->LimitType() == Limit::Once);
    Show(m_parts.stock, limited);
    // Every row sets the cover and the stock: a recycled row must not keep a sold-out item's cover.
    if (m_parts.stockText) {
        m_parts.stockText->SetText(limited ? StringUtility::ConvertNumToCommaSeparatedNum(data->Stock())
                                           : "");
    }
    // The stock of an unlimited item is ignored, so a 0 there does not cover the row.
    Show(m_parts.close, limited && data->Stock() < 1);
}

Platform::Engine::OwnedTask<void> ExchangeItemButton::OnClickButton() {
    if (m_onClickButtonCallback) {
        // Held in the coroutine's frame so that registering a new callback on the row during the
        // wait does not destroy the one running.
        const Callback callback = m_onClickButtonCallback;
        Platform::Task<void> running = callback();
        co_await running;
    }
}

}  // namespace VRDA::UI::Scene::Exchange::KOU001::UI
