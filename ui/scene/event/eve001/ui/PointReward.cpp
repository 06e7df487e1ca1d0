/*
 * Fills one point reward row, loading the icon first and writing to the widgets only once it has
 * arrived. A missing reward or icon therefore ends the fill before any widget is touched.
 */
#include "ui/scene/event/eve001/ui/PointReward.h"

#include <memory>
#include <utility>

#include "infrastructure/data/event/RewardData.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/scene/event/eve001/ui/RankingRewardItem.h"

namespace VRDA::UI::Scene::Event::EVE001::UI {

// The reward data is copied into the coroutine, so the reference to its reward holds while the
// icon loads.
Platform::Engine::OwnedTask<bool> PointReward::Initialize(
    Infrastructure::Data::Event::EventRewardData::PointRewardData pointRewardData) {
    const auto& reward = pointRewardData.Reward();
    if (!reward) {
        co_return false;
    }
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading =
        Common::Card::Assets().LoadItemIcon(reward->IconResourceID());
    std::shared_ptr<Platform::Assets::Sprite> icon = co_await loading;
    if (!icon) {
        co_return false;
    }
    if (m_parts.itemIcon != nullptr) {
        m_parts.itemIcon->SetSprite(std::move(icon));
    }
    // The marks are set from the flag in both directions, so a row that showed an obtained reward
    // loses its stamp when refilled with an open one.
    for (Platform::Engine::GameObject* mark : {m_parts.filterLeft, m_parts.filterRight, m_parts.stamp}) {
        if (mark != nullptr) {
            mark->SetActive(pointRewardData.IsObtained());
        }
    }
    if (m_parts.eventPointText != nullptr) {
        m_parts.eventPointText->SetText(
            ::VRDA::UI::Utility::StringUtility::ConvertNumToCommaSeparatedNum(pointRewardData.EventPoint()));
    }
    if (m_parts.itemMessageText != nullptr) {
        // The wording comes from RankingRewardItem, so a change to its message format shows here
        // too.
        m_parts.itemMessageText->SetText(RankingRewardItem::ItemMessage(reward->Name(), reward->Quantity()));
    }
    co_return true;
}

}  // namespace VRDA::UI::Scene::Event::EVE001::UI
