/*
 * Shows an event ranking in a recycling scroll and switches it between the top list and the list
 * around the player. Initialize keeps the record, builds the row pool and gives every row a hook
 * back into UpdataRanking. When the scroll binds a row to an index, the hook looks the index up in
 * the shown list, picks a crown and starts FillRow, which loads the icon and writes the row. The
 * shown list must therefore be replaced before the scroll is given new data.
 */
#include "ui/scene/event/eve001/ui/RankingDialog.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/component/scroll/RecyclableDataList.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/scene/common/TabLook.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/scene/event/eve001/ui/RankingListUiController.h"

namespace VRDA::UI::Scene::Event::EVE001::UI {

namespace {

using ::VRDA::UI::Utility::StringUtility;
using User = Infrastructure::Data::Event::EventRankingData::UserData;

void Write(Platform::UI::Text* text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

}  // namespace

// The record is read without a null check, so the caller must pass a valid one. It is kept because
// later tab switches take their lists from it.
void RankingDialog::Initialize(
    Infrastructure::Data::Shared<Infrastructure::Data::Event::EventRankingData> data) {
    m_eventRankingData = std::move(data);
    SetButtonText("閉じる");
    SetTitle("ランキング");
    RegisterClickButtonCallback([this] { return OnCloseButton(); });
    Write(m_ranking.myPointText,
          StringUtility::ConvertNumToCommaSeparatedNum(m_eventRankingData->EventPoint()));
    // A rank below 1 means the player is not ranked and shows "-".
    Write(m_ranking.myRankText, m_eventRankingData->Rank() < 1 ? "-"
                                                               : StringUtility::ConvertNumToCommaSeparatedNum(
                                                                     m_eventRankingData->Rank()));

    auto* scroll = m_ranking.infinityScroll;
    if (scroll != nullptr && m_ranking.rankingContent != nullptr) {
        // The old pool is emptied first, so a second call does not pile another set of rows onto
        // the first.
        scroll->Clear();
        std::vector<Platform::Engine::RectTransform*> rows;
        // The number of row objects is fixed whatever the length of the ranking: 100 users are
        // still shown with 20 rows, each bound to new indexes while scrolling.
        for (std::int32_t k = 0; k < RANKING_LIST_NUM; ++k) {
            Platform::Engine::GameObject* row =
                Platform::Engine::Templates::Instantiate(m_ranking.baseRankObj, m_ranking.rankingContent);
            row->GetTransform().SetLocalScale({1, 1, 1});
            // The search includes inactive children, so a controller on a hidden part of the
            // template is found too.
            if (auto* controller = row->GetComponentInChildren<RankingListUiController>(true)) {
                controller->SetRefreshHook([this](std::int32_t index, RankingListUiController& bound) {
                    UpdataRanking(index, bound);
                });
            }
            rows.push_back(&row->UseRectTransform());
        }
        // Set before the scroll starts, because the row hooks look users up in this member; the
        // other way round they would read the previous list.
        m_rankingUserDataList = m_eventRankingData->TopRankingUserList();
        scroll->Initialize(::VRDA::UI::Component::Scroll::MakeRecyclableDataList(m_rankingUserDataList),
                           rows);
    } else {
        // Without a scroll nothing is drawn, but ShownList still returns the top list.
        m_rankingUserDataList = m_eventRankingData->TopRankingUserList();
    }
    if (m_ranking.aggregateMessage != nullptr) {
        m_ranking.aggregateMessage->SetActive(false);
    }
    if (m_ranking.toggleButtonGroup != nullptr) {
        // Tab 0 is the top ranking, matching the list just loaded.
        Common::ShowTab(*m_ranking.toggleButtonGroup, 0);
        m_ranking.toggleButtonGroup->RegisterClickEvent(
            [this](::VRDA::UI::Component::Button::ToggleButton& button) { return OnClickTab(button); });
    }
}

// The callback is run from a local copy, so replacing the member during the wait does not destroy
// the function object in use.
Platform::Task<void> RankingDialog::OnCloseButton() {
    if (m_onClickCloseButtonCallback) {
        ClickCallback callback = m_onClickCloseButtonCallback;
        Platform::Task<void> running = callback();
        co_await running;
    }
}

// Index 0 selects the top list, any other index the list around the player. The list's own task is
// returned, so the click lasts until the switch is done.
Platform::Task<void> RankingDialog::OnClickTab(::VRDA::UI::Component::Button::ToggleButton& button) {
    if (auto* sound = Common::Card::Sound()) {
        sound->PlaySe(Project::SoundManager::SE::TapChange);
    }
    return SetRankingList(button.Index() == 0);
}

// Does nothing before Initialize has supplied a record. The old list stays on screen while the
// icons load, and only then are the list and the rows switched.
Platform::Engine::OwnedTask<void> RankingDialog::SetRankingList(bool isTop100) {
    if (!m_eventRankingData) {
        co_return;
    }
    // The record always carries both lists: an empty one is a ranking nobody is in yet (a player
    // without points has no neighbourhood), shown as no rows, not as a tally still running.
    const Users& chosen =
        isTop100 ? m_eventRankingData->TopRankingUserList() : m_eventRankingData->OwnRankingUserList();
    // Collects each icon once, in list order: users with icons A, B, A lead to two loads. Null
    // users are left out.
    std::vector<std::string> icons;
    for (const auto& user : chosen) {
        if (user && std::find(icons.begin(), icons.end(), user->LeaderCardIconResourceID()) == icons.end()) {
            icons.push_back(user->LeaderCardIconResourceID());
        }
    }
    // The loads run one after another and their results are not kept here; FillRow asks for its
    // icon itself when a row is bound.
    for (const std::string& icon : icons) {
        Platform::Task<Sprite> loading = Common::Card::Assets().LoadCardIcon(icon);
        co_await loading;
    }
    // As in Initialize, the member changes before the scroll gets its data, so the hooks find the
    // new users.
    m_rankingUserDataList = chosen;
    // With no pooled rows there is nothing to bind, so only the stored list changes.
    if (m_ranking.infinityScroll != nullptr && !m_ranking.infinityScroll->PooledItems().empty()) {
        m_ranking.infinityScroll->SetDataList(
            ::VRDA::UI::Component::Scroll::MakeRecyclableDataList(m_rankingUserDataList));
    }
    if (m_ranking.aggregateMessage != nullptr) {
        m_ranking.aggregateMessage->SetActive(false);
    }
}

// Called by a row's hook with the index it now shows. An index outside the list leaves the row as
// it is: with 3 users, 0 to 2 are filled.
void RankingDialog::UpdataRanking(std::int32_t index, RankingListUiController& row) {
    if (index < 0 || index >= static_cast<std::int32_t>(m_rankingUserDataList.size())) {
        return;
    }
    const auto& user = m_rankingUserDataList[static_cast<std::size_t>(index)];
    Sprite crown;
    // The crown follows the user's rank, not the position in the list. In the list around the
    // player, the first row may be rank 57 and gets none, while two users tied at rank 1 both get
    // the first crown.
    switch (user->Rank()) {
        case 1:
            crown = m_ranking.crownTop1;
            break;
        case 2:
            crown = m_ranking.crownTop2;
            break;
        case 3:
            crown = m_ranking.crownTop3;
            break;
        default:
            break;
    }
    // Started without waiting, because the hook is a plain call and cannot wait for the icon.
    Platform::Task<void> filling = FillRow(&row, user, std::move(crown));
}

// Row, user and crown are all taken by value, so they outlast the hook call that started the load.
// The row is only a weak reference, as it may be destroyed before the icon arrives.
Platform::Engine::OwnedTask<void> RankingDialog::FillRow(
    Platform::Engine::WeakRef<RankingListUiController> row, Infrastructure::Data::Shared<User> user,
    Sprite crown) {
    Platform::Task<Sprite> loading = Common::Card::Assets().LoadCardIcon(user->LeaderCardIconResourceID());
    Sprite icon = co_await loading;
    // The rows are replaced at every fill: one gone meanwhile takes nothing.
    if (RankingListUiController* alive = row.Get()) {
        alive->Setup(std::move(icon), user->PlayerName(), user->PlayerRank(), user->Rank(),
                     user->EventPoint(), std::move(crown), user->IsOwn());
    }
}

}  // namespace VRDA::UI::Scene::Event::EVE001::UI
