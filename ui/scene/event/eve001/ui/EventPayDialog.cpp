/*
 * Fills the reward dialog with the player's points and rank, then builds one row per ranking tier
 * and one per point reward, waiting for each row to be prepared before starting the next. The
 * parts have to be set first, because the row templates, their parent and the texts are all read
 * from them. Both row lists hold weak references, so the helpers pass over rows that no longer
 * exist. Tab clicks and the two direct switches all end in SetEnableRanking, while closing is left
 * to the callback handed in from outside.
 */
#include "ui/scene/event/eve001/ui/EventPayDialog.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/scene/common/TabLook.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/scene/event/eve001/ui/PointReward.h"
#include "ui/scene/event/eve001/ui/RankingReward.h"

namespace VRDA::UI::Scene::Event::EVE001::UI {

namespace {

using ::VRDA::UI::Utility::StringUtility;
using Rows = std::vector<Platform::Engine::WeakRef<Platform::Engine::GameObject>>;

// Empties a row list before a refill. Each row is hidden before it is destroyed, so it is out of
// view whenever the engine removes it, and the list is cleared even if some references were
// already dead.
void DestroyRows(Rows& rows) {
    for (const auto& row : rows) {
        if (Platform::Engine::GameObject* alive = row.Get()) {
            alive->SetActive(false);
            Platform::Engine::Destroy(alive);
        }
    }
    rows.clear();
}

void ShowRows(const Rows& rows, bool active) {
    for (const auto& row : rows) {
        if (Platform::Engine::GameObject* alive = row.Get()) {
            alive->SetActive(active);
        }
    }
}

void Write(Platform::UI::Text* text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

}  // namespace

// The scale is set back to 1 after attaching, so the row does not keep one that came from its
// template or its parent.
Platform::Engine::GameObject* EventPayDialog::NewRow(const std::string& prefab) {
    Platform::Engine::GameObject* row = Platform::Engine::Templates::Instantiate(prefab, m_pay.content);
    row->GetTransform().SetLocalScale({1, 1, 1});
    return row;
}

// The record is taken by value, so the coroutine keeps its own handle while the loops wait on each
// row. A false result leaves at once: the rows made so far stay listed, and the tab setup at the
// end is not reached.
Platform::Engine::OwnedTask<bool> EventPayDialog::Initialize(
    Infrastructure::Data::Shared<Infrastructure::Data::Event::EventRewardData> data) {
    SetButtonText("閉じる");
    SetTitle("イベント報酬");
    RegisterClickButtonCallback([this] { return OnClickClose(); });
    Write(m_pay.myPointText, StringUtility::ConvertNumToCommaSeparatedNum(data->EventPoint()));
    // Ranks start at 1, so a rank of 0 or less means unranked and shows "-".
    Write(m_pay.myRankText,
          data->Rank() < 1 ? "-" : StringUtility::ConvertNumToCommaSeparatedNum(data->Rank()));

    DestroyRows(m_rankingRewardList);
    for (const auto& tier : data->RankingRewardList()) {
        Platform::Engine::GameObject* row = NewRow(m_pay.rankingPayPrefab);
        // Tracked before its preparation, so that the next fill destroys it also after a failure.
        m_rankingRewardList.emplace_back(row);
        auto* reward = row->GetComponent<RankingReward>();
        if (reward == nullptr) {
            co_return false;
        }
        Platform::Task<bool> preparing = reward->Initialize(*tier);
        if (!co_await preparing) {
            co_return false;
        }
    }
    DestroyRows(m_pointRewardList);
    for (const auto& entry : data->PointRewardList()) {
        Platform::Engine::GameObject* row = NewRow(m_pay.pointPayPrefab);
        m_pointRewardList.emplace_back(row);
        auto* reward = row->GetComponent<PointReward>();
        if (reward == nullptr) {
            co_return false;
        }
        Platform::Task<bool> preparing = reward->Initialize(*entry);
        if (!co_await preparing) {
            co_return false;
        }
    }
    if (m_pay.toggleButtonGroup != nullptr) {
        Common::ShowTab(*m_pay.toggleButtonGroup, static_cast<std::int32_t>(EventPayType::Ranking));
        m_pay.toggleButtonGroup->RegisterClickEvent(
            [this](::VRDA::UI::Component::Button::ToggleButton& button) { return OnClickTab(button); });
    }
    // This has to follow both loops, since it only reaches rows already listed. It leaves the
    // ranking rows visible, in step with the tab selected above.
    SetEnableRanking(false);
    co_return true;
}

// The callback is copied to a local, so the function object lives until its task ends even if
// CloseButtonCallback replaces the member meanwhile.
Platform::Task<void> EventPayDialog::OnClickClose() {
    if (m_OnClickCloseButtonCallback) {
        ClickCallback callback = m_OnClickCloseButtonCallback;
        Platform::Task<void> running = callback();
        co_await running;
    }
}

// Index 0 is the ranking tab and gives false; index 1 gives true and shows the point rewards.
// Nothing is awaited here, so a finished task is returned.
Platform::Task<void> EventPayDialog::OnClickTab(::VRDA::UI::Component::Button::ToggleButton& button) {
    if (auto* sound = Common::Card::Sound()) {
        sound->PlaySe(Project::SoundManager::SE::TapChange);
    }
    SetEnableRanking(button.Index() != static_cast<std::int32_t>(EventPayType::Ranking));
    return Platform::Tasks::CompletedTask();
}

// The flag reads opposite to the method's name: true shows the point rewards and hides the ranking
// rows, false does the reverse. The scroll position goes to 1, the top, because both tabs share
// one view and the old offset belongs to the other list.
void EventPayDialog::SetEnableRanking(bool isPay) {
    if (m_pay.scrollRect != nullptr) {
        m_pay.scrollRect->SetVerticalNormalizedPosition(1);
    }
    ShowRows(m_rankingRewardList, !isPay);
    ShowRows(m_pointRewardList, isPay);
}

void EventPayDialog::SetEnableRankingPay() {
    if (auto* sound = Common::Card::Sound()) {
        sound->PlaySe(Project::SoundManager::SE::TapChange);
    }
    SetEnableRanking(false);
}

void EventPayDialog::SetEnablePointPay() {
    if (auto* sound = Common::Card::Sound()) {
        sound->PlaySe(Project::SoundManager::SE::TapChange);
    }
    SetEnableRanking(true);
}

}  // namespace VRDA::UI::Scene::Event::EVE001::UI
