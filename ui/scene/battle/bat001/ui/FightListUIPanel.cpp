/*
 * Builds the contents of the fight list from one data record and passes taps on to registered
 * callbacks. Initialize clears the old rows and drop icons, then creates fight panels, item icons,
 * the banner and the campaign mark in turn, awaiting pictures along the way. Rows and icons are
 * new copies on each build, while the banner button persists, so their listeners are wired
 * differently. The click methods play the tap sound and then await whichever callback is
 * registered.
 */
#include "ui/scene/battle/bat001/ui/FightListUIPanel.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "infrastructure/data/fight/EnemyFighterDetailData.h"
#include "infrastructure/data/fight/EventBannerData.h"
#include "infrastructure/data/fight/FightInfoData.h"
#include "infrastructure/data/item/ItemData.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/common/scene/common/item/ItemIcon.h"
#include "ui/scene/battle/bat001/ui/FightPanel.h"
#include "ui/scene/common/card/WidgetServices.h"

namespace VRDA::UI::Scene::Battle::BAT001::UI {

namespace Data = Infrastructure::Data;

namespace {

// Destroyed at the end of the frame, last child first.
void DestroyChildren(Platform::Engine::GameObject* parent) {
    // A parent that is not set counts as having no children.
    if (parent == nullptr) {
        return;
    }
    // Counting down keeps i - 1 a valid index even if the child count shrinks, and the unsigned
    // index never goes below zero: three children give 2, 1, 0, and none skips the loop.
    for (std::size_t i = parent->ChildCount(); i > 0; --i) {
        Platform::Engine::Destroy(parent->GetChild(i - 1));
    }
}

// The scale is set after the copy has its parent, so each copy starts at its natural size under
// that parent. The name must match a template, since the result is used without a null check.
Platform::Engine::GameObject* Copy(const std::string& name, Platform::Engine::GameObject* parent) {
    Platform::Engine::GameObject* object = Platform::Engine::Templates::Instantiate(name, parent);
    object->GetTransform().SetLocalScale({1, 1, 1});
    return object;
}

}  // namespace

Platform::Engine::OwnedTask<void> FightListUIPanel::Initialize(
    Data::Shared<Data::Fight::ListInfoData> listInfoData) {
    // Easy, Normal, Hard, Expart; fights of one difficulty keep the order they came in.
    Data::List<Data::Fight::FightInfoData> fights = listInfoData->DailyFightList();
    // Sorts a local copy, so the record keeps its own order. Sort orders 2, 1, 2 become 1, 2, 2,
    // with the two equal fights still in arrival order.
    std::stable_sort(fights.begin(), fights.end(),
                     [](const auto& a, const auto& b) { return a->SortOrder() < b->SortOrder(); });
    DestroyChildren(m_list.fightPanelTransform);
    DestroyChildren(m_list.dropItemTransform);
    // Destruction is deferred, so this short wait gives the old children time to go before new
    // copies join the same parents.
    co_await Platform::Engine::Delay(std::chrono::milliseconds(1));

    for (const auto& fight : fights) {
        // The row template must carry a FightPanel, because the component is used unchecked.
        auto* panel = Copy(m_list.fightPanelTemplate, m_list.fightPanelTransform)->GetComponent<FightPanel>();
        std::vector<std::string> icons;
        for (const auto& enemy : fight->EnemyFighterList()) {
            icons.push_back(enemy->IconResourceID());
        }
        auto filling =
            panel->Initialize(fight->DifficultyType(), std::move(icons), fight->Attribute(),
                              "推奨ＲＡＮＫ " + std::to_string(fight->Rank()), fight->ClearState());
        co_await filling;
        const std::int32_t id = fight->FightID();
        // The id is captured by value because the loop variable is gone by the time of a tap. Each
        // row is a new copy, so a rebuild does not add a second listener to the same button.
        panel->GetFightPanelButton()->OnClick().AddListener([this, id] { OnClickFightPanel(id); });
        panel->GetDetailsButton()->OnClick().AddListener([this, id] { OnClickDetailsButton(id); });
    }

    for (const auto& item : listInfoData->DropItemList()) {
        auto* icon = Copy(m_list.dropItemTemplate, m_list.dropItemTransform)
                         ->GetComponentInChildren<Common::Item::ItemIcon>(true);
        auto loading = Common::Card::Assets().LoadItemIcon(item->ThumbnailResourseID());
        auto picture = co_await loading;
        icon->SetItemIcon(std::move(picture), 0, {0.48F, 0.48F, 0}, false);
    }

    const auto& banners = listInfoData->EventBannerList();
    if (m_list.eventBannerObject != nullptr) {
        // With no banner the whole object is hidden and the wiring and loading below are skipped.
        m_list.eventBannerObject->SetActive(!banners.empty());
    }
    if (!banners.empty()) {
        // Wired once: a panel built again must not answer one tap with several.
        if (!m_bannerWired && m_list.eventBannerButton != nullptr) {
            m_list.eventBannerButton->OnClick().AddListener([this] { OnClickEventBanner(); });
            m_bannerWired = true;
        }
        // Just the first banner is shown: from a list of three, the other two are ignored.
        auto loading = Common::Card::Assets().LoadBannerEvent(banners.front()->BannerResourceID());
        auto picture = co_await loading;
        if (m_list.eventBannerImage != nullptr) {
            m_list.eventBannerImage->SetSprite(std::move(picture));
        }
    }

    const auto& campaigns = listInfoData->CampaignList();
    if (m_list.campaign != nullptr) {
        m_list.campaign->GetGameObject().SetActive(!campaigns.empty());
        using Campaign = Data::Fight::ListInfoData::Campaign;
        // No campaign hides the mark, exactly one shows its own sprite, and two or more share the
        // composite sprite whichever they are.
        if (campaigns.size() > 1) {
            m_list.campaign->SetSprite(m_list.campaignComposite);
        } else if (campaigns.size() == 1) {
            switch (campaigns.front()) {
                case Campaign::Exp:
                    m_list.campaign->SetSprite(m_list.campaignExp);
                    break;
                case Campaign::Intimacy:
                    m_list.campaign->SetSprite(m_list.campaignIntimacy);
                    break;
                case Campaign::FightStar:
                    m_list.campaign->SetSprite(m_list.campaignFightStar);
                    break;
                case Campaign::LimitBreakMaterial:
                    m_list.campaign->SetSprite(m_list.campaignDumbbell);
                    break;
            }
        }
    }
}

// Without a registered callback a tap just makes its sound.
Platform::Task<void> FightListUIPanel::OnClickFightPanel(std::int32_t fightId) {
    Common::Card::PlayTapSound();
    if (m_onClickFightPanelCallBack) {
        // The local copy keeps the function and its captures alive until the await ends, even if a
        // new registration replaces the member meanwhile. That can happen, as the scene registers
        // again whenever it reloads the list.
        FightCallback callback = m_onClickFightPanelCallBack;
        co_await callback(fightId);
    }
}

Platform::Task<void> FightListUIPanel::OnClickDetailsButton(std::int32_t fightId) {
    Common::Card::PlayTapSound();
    if (m_onClickFightDetailsButtonCallBack) {
        FightCallback callback = m_onClickFightDetailsButtonCallBack;
        co_await callback(fightId);
    }
}

Platform::Task<void> FightListUIPanel::OnClickEventBanner() {
    Common::Card::PlayTapSound();
    if (m_onClickEventBannerCallBack) {
        // Copied for the same reason as the fight callbacks: the member may be replaced while the
        // call is suspended.
        BannerCallback callback = m_onClickEventBannerCallBack;
        co_await callback();
    }
}

}  // namespace VRDA::UI::Scene::Battle::BAT001::UI
