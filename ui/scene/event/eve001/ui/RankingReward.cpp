/*
 * Builds one reward tier in a single asynchronous pass: the grade's look and the texts first, then
 * one instantiated entry per reward, and last the panel heights. The number of entries made in the
 * loop feeds HeightFor, so the resize has to come after it.
 */
#include "ui/scene/event/eve001/ui/RankingReward.h"

#include <optional>
#include <utility>

#include "infrastructure/data/event/RewardData.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/scene/event/eve001/ui/RankingRewardItem.h"

namespace VRDA::UI::Scene::Event::EVE001::UI {

namespace {

using Tier = Infrastructure::Data::Event::EventRewardData::RankingRewardData;
using ::VRDA::UI::Utility::StringUtility;

}  // namespace

std::string RankingReward::RankText(const Tier& tier) {
    // The rank range and the percentage carry separate size tags, which lets one text widget show
    // them in two sizes.
    return "<size=35>" + StringUtility::ConvertNumToCommaSeparatedNum(tier.RankTop()) + "～" +
           StringUtility::ConvertNumToCommaSeparatedNum(tier.RankBottom()) + "位</size>" + "<size=25>（上位" +
           Platform::Text::Format::ToString(tier.TopPercent()) + "％）</size>";
}

float RankingReward::HeightFor(int itemCount) const {
    // Counts the lines beyond the first, which the base height already covers. With 2 items to a
    // line, 1 or 2 items give 0 and a height of 235; 3 items give (3 - 1) / 2 = 1 and 235 + 153 =
    // 388.
    const int lines = itemCount == 0 ? 0 : (itemCount - 1) / REWARD_LINE_ITEM_COUNT;
    return REWARD_BASE_HEIGHT + static_cast<float>(lines) * REWARD_HEIGHT;
}

Platform::Engine::OwnedTask<bool> RankingReward::Initialize(Tier rankingRewardData) {
    // A local copy of the shared pointer, so that moving it into the image leaves the sprite in
    // m_parts in place.
    Sprite crown;
    std::optional<Platform::UI::Color> colour;
    switch (rankingRewardData.GradeType()) {
        case Tier::Grade::Gold:
            crown = m_parts.crownGold;
            colour = m_parts.fontGold;
            break;
        case Tier::Grade::Silver:
            crown = m_parts.crownSilver;
            colour = m_parts.fontSilver;
            break;
        case Tier::Grade::Bronze:
            crown = m_parts.crownBrown;
            colour = m_parts.fontBrown;
            break;
        case Tier::Grade::White:
            crown = m_parts.crownWhite;
            colour = m_parts.fontWhite;
            break;
        default:
            // A grade the row has no look for keeps the look it had.
            break;
    }
    if (crown && m_parts.crownImage != nullptr) {
        m_parts.crownImage->SetSprite(std::move(crown));
    }
    if (m_parts.rankingText != nullptr) {
        if (colour) {
            m_parts.rankingText->SetColor(*colour);
        }
        m_parts.rankingText->SetText(RankText(rankingRewardData));
    }
    if (m_parts.borderText != nullptr) {
        // A border of 0 or less is shown as a dash; 1 is the lowest that appears as a number.
        m_parts.borderText->SetText(
            rankingRewardData.BorderPoint() < 1
                ? "- Pt"
                : StringUtility::ConvertNumToCommaSeparatedNum(rankingRewardData.BorderPoint()) + " Pt");
    }
    int count = 0;
    for (const auto& reward : rankingRewardData.RewardList()) {
        Platform::Engine::GameObject* entry =
            Platform::Engine::Templates::Instantiate(m_parts.rewardItemPrefab, m_parts.rewardContent);
        entry->GetTransform().SetLocalScale({1, 1, 1});
        Platform::Task<Sprite> loading = Common::Card::Assets().LoadItemIcon(reward->IconResourceID());
        // Icons are awaited one at a time, in the order of the reward list. A missing one ends the
        // whole pass here, before the panels are resized.
        Sprite icon = co_await loading;
        if (!icon) {
            co_return false;
        }
        if (auto* item = entry->GetComponent<RankingRewardItem>()) {
            item->Initialize(std::move(icon), reward->Name(), reward->Quantity());
        }
        ++count;
    }
    const float height = HeightFor(count);
    // Just the height depends on the items. The width is read back from the base panel and given
    // to both panels.
    const float width =
        m_parts.basePanelRectTramsform != nullptr ? m_parts.basePanelRectTramsform->SizeDelta().x : 0;
    for (Platform::Engine::RectTransform* panel :
         {m_parts.basePanelRectTramsform, m_parts.myPanelRectTramsform}) {
        if (panel != nullptr) {
            panel->SetSizeDelta({width, height});
        }
    }
    co_return true;
}

}  // namespace VRDA::UI::Scene::Event::EVE001::UI
