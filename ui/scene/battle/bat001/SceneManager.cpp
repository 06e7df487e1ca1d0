/*
 * Drives the fight screen by moving between three panels: list, organization and confirmation.
 * Opening loads the header and footer state, the fight list and the team data in that order, and
 * then wires the dialogs and buttons. A tap on a fight stores its id, prepares the organization
 * panel from fresh team data and swaps panels. The chosen fight and team stay in members, so
 * coming back from the confirmation can prepare the same fight again. A start checks the player's
 * points, sends the request, saves the answer in the fight cache and then changes scene.
 */
#include "ui/scene/battle/bat001/SceneManager.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/api/IFightApi.h"
#include "infrastructure/api/ITeamApi.h"
#include "infrastructure/api/IUserApi.h"
#include "infrastructure/data/fight/FightData.h"
#include "infrastructure/data/team/TeamEditInfoData.h"
#include "infrastructure/data/user/PointData.h"
#include "platform/core/Log.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/battle/bat001/ui/FightListUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationConFirmationUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationFlow.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationUIPanel.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/common/dialog/RivalDetailDialog.h"
#include "ui/shell/cache/FightCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/ItemUseManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/project/TutorialManager.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Scene::Battle::BAT001 {
namespace {

using Type = Defines::SceneConstant::Type;
using Navi = Common::Navigation;
using ButtonType = UI::FightOrganizationUIPanel::BUTTONTYPE;

::VRDA::UI::Project::SceneRoot& Root() {
    // The instance is dereferenced without a check, so the scene root must exist before any method
    // here runs.
    return *::VRDA::UI::Project::SceneRoot::I();
}

using Page = UI::NavigationPage;
// Each page groups the three values the header and footer need. The list page is used both by the
// panel swap back to the list and by SetFightListNavigation, so the two routes show the same
// navigation.
constexpr Page LIST_PAGE{Navi::NavigationType::All, Navi::PageType::Fight, Navi::NaviType::SelectFight};
constexpr Page ORGANIZATION_PAGE{Navi::NavigationType::Title, Navi::PageType::FightOrganization,
                                 Navi::NaviType::None};
constexpr Page CONFIRMATION_PAGE{Navi::NavigationType::Title, Navi::PageType::FightOrganizationConfirmation,
                                 Navi::NaviType::None};

constexpr std::chrono::milliseconds PANEL_PAUSE{SceneManager::PANEL_PAUSE_MILLISECONDS};

}  // namespace

// Hands the running Open() to the dialog helper together with this scene and the my-page scene.
// Open() itself reports failure just by returning false.
Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    return Common::StalledScreenDialog::OpenOnFailure(*this, Open(), Type::BattleList, Type::MyPage);
}

// Callbacks are wired after the data has loaded. When loading fails, the method returns first and
// leaves the organization panel and the dialogs unwired. The lambdas hold a bare this, so the
// scene manager must outlive their use.
Platform::Engine::OwnedTask<bool> SceneManager::Open() {
    Root().SetActiveLoadingAnime(true);
    Platform::Task<bool> loading = GetData();
    const bool loaded = co_await loading;
    Root().SetActiveLoadingAnime(false);
    if (!loaded) {
        co_return false;
    }
    // The button type travels as an integer and is cast back in OnClickButtonFightOrganization,
    // because the class declaration takes a plain std::int32_t there.
    m_parts.fightOrganizationUIPanel->RegisterOnClickButtonTypeCallBack(
        [this](ButtonType type) { return OnClickButtonFightOrganization(static_cast<std::int32_t>(type)); });
    m_parts.rivalDetailDialog->RegisterClickButtonCallback([this]() -> Platform::Task<void> {
        m_parts.rivalDetailDialog->Close();
        return Platform::Tasks::CompletedTask();
    });
    UI::SetEntrustDialog(*m_parts.entrustDialog, *m_parts.fightOrganizationConFirmationUIPanel);
    Platform::Task<::VRDA::UI::Project::TutorialManager::HowToPlayResponse> help =
        Root().Tutorial()->GetFightListHowToPlayData();
    const auto howToPlay = co_await help;
    // The tutorial is optional: a failed request, absent data or a later visit skips it, and the
    // opening still succeeds.
    if (howToPlay.IsSuccess() && howToPlay.Data() && howToPlay.Data()->IsFirstTransition()) {
        Platform::Task<void> tutorial = Root().Tutorial()->OpenTutorialDialog(
            howToPlay.Data()->TitleList(), howToPlay.Data()->HowToPlayDictionary());
        co_await tutorial;
    }
    // Forgets any earlier team, so the first fight picked after opening makes
    // ChangeFightOrganization ask the server for the team number.
    m_teamNo = NO_TEAM;
    Root().SetActiveLoadingAnime(false);
    co_return true;
}

// Runs the three loads one after another and stops at the first failure. If the fight list fails,
// for example, the team data is not requested.
Platform::Task<bool> SceneManager::GetData() {
    // The cast is unchecked, here and in the other methods: the base class's controller must
    // really be a HeaderFooterController.
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    Platform::Task<bool> status = frame.CallInterface();
    if (!co_await status) {
        co_return false;
    }
    Platform::Task<bool> list = GetFightListData();
    if (!co_await list) {
        co_return false;
    }
    Platform::Task<bool> teams = GetTeamData();
    co_return co_await teams;
}

// Runs at opening and again on each return to the list, so the panel is rebuilt from fresh data. A
// failed request returns before m_listInfoData is assigned, which leaves the previous list in
// place.
Platform::Task<bool> SceneManager::GetFightListData() {
    auto fetching = Root().Api()->FightApi().GetFightListInfoData();
    const auto fetched = co_await fetching;
    if (!fetched.IsSuccess()) {
        co_return false;
    }
    m_listInfoData = fetched.Data();
    UI::FightListUIPanel& panel = *m_parts.fightListUIPanel;
    panel.RegisterOnClickFightPanel([this](std::int32_t fightId) -> Platform::Task<void> {
        // Stored before the change starts, because ChangeFightListToFightOrganization takes no
        // argument and reads the id from this member, as does the way back from the confirmation.
        m_fightId = fightId;
        Platform::Task<void> change = ChangeFightListToFightOrganization();
        co_await change;
    });
    panel.RegisterOnClickFightDetailsButton(
        [this](std::int32_t fightId) { return OpenRivalDetailsFromList(fightId); });
    // On this screen a banner tap leads nowhere: the callback returns a finished task, so the
    // panel's tap sound is the whole response.
    panel.RegisterOnClickEventBanner([] { return Platform::Tasks::CompletedTask(); });
    auto building = panel.Initialize(m_listInfoData);
    co_await building;
    co_return true;
}

// Fills the confirmation panel once, during opening. That is why the later swap to it needs no
// request of its own.
Platform::Task<bool> SceneManager::GetTeamData() {
    auto fetching = Root().Api()->TeamApi().GetTeamEditInfo();
    const auto fetched = co_await fetching;
    if (!fetched.IsSuccess()) {
        co_return false;
    }
    UI::FightOrganizationConFirmationUIPanel& panel = *m_parts.fightOrganizationConFirmationUIPanel;
    auto building = panel.Initialize(fetched.Data()->FightEditData(), fetched.Data()->FighterDataList(),
                                     fetched.Data()->CardList());
    co_await building;
    panel.RegisterOnClickCloseButtonCallBack(
        [this] { return ChangeFightOrganizationConFirmationToFightOrganization(); });
    co_return true;
}

// Searches the current list from the front and returns a borrowed pointer, or null when there is
// no list or no match. The list owns the record, so do not keep the pointer after m_listInfoData
// may have been replaced.
const Infrastructure::Data::Fight::FightInfoData* SceneManager::FightOf(std::int32_t fightId) const {
    if (m_listInfoData) {
        for (const auto& fight : m_listInfoData->DailyFightList()) {
            if (fight->FightID() == fightId) {
                return fight.get();
            }
        }
    }
    return nullptr;
}

// Prepares the organization panel without showing it; the callers swap panels when this returns
// true. Each early return first takes the loading animation down, and a new exit must do the same
// or the animation stays up.
Platform::Task<bool> SceneManager::ChangeFightOrganization(std::int32_t fightId, std::int32_t teamNo) {
    Root().SetActiveLoadingAnime(true);
    auto fetching = Root().Api()->TeamApi().GetTeamEditInfo();
    const auto fetched = co_await fetching;
    if (!fetched.IsSuccess()) {
        Root().SetActiveLoadingAnime(false);
        co_return false;
    }
    std::int32_t team = teamNo;
    // With teamNo -1 the server is asked and its answer is used; with teamNo 2 that request is
    // skipped and 2 is used directly.
    if (team == NO_TEAM) {
        auto asking = Root().Api()->FightApi().GetTeamNum();
        const auto asked = co_await asking;
        if (!asked.IsSuccess()) {
            Root().SetActiveLoadingAnime(false);
            co_return false;
        }
        team = asked.Data();
    }
    // Remembered for the next fight picked from the list, which then passes this number instead of
    // NO_TEAM. It is kept even if the fight lookup below fails.
    m_teamNo = team;
    const auto* fight = FightOf(fightId);
    if (fight == nullptr) {
        // A fight the list does not hold cannot be prepared: the player stays where he is.
        Platform::Log::Error("the fight list holds no fight " + std::to_string(fightId));
        Root().SetActiveLoadingAnime(false);
        co_return false;
    }
    // FightOf gives a bare pointer, so this second pass finds the shared handle of the same
    // record. Holding that handle keeps the chosen fight available after the list is fetched
    // again. The list is not null here, since a fight was just found in it.
    for (const auto& candidate : m_listInfoData->DailyFightList()) {
        if (candidate.get() == fight) {
            m_fightInfoData = candidate;
        }
    }
    auto preparing = m_parts.fightOrganizationUIPanel->Initialize(fetched.Data(), m_fightInfoData, team,
                                                                  m_listInfoData->DayType(), true);
    const bool prepared = co_await preparing;
    Root().SetActiveLoadingAnime(false);
    co_return prepared;
}

// Touch goes off before the first request so that a second tap cannot start another change. This
// method turns it on again itself just when the preparation fails and the list stays on screen.
Platform::Task<void> SceneManager::ChangeFightListToFightOrganization() {
    Root().SetEnableTouch(false);
    Platform::Task<bool> preparing = ChangeFightOrganization(m_fightId, m_teamNo);
    if (!co_await preparing) {
        Root().SetEnableTouch(true);
        co_return;
    }
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    Platform::Task<void> swap = UI::SwapPanels(
        frame, *m_parts.fightListUIPanel, *m_parts.fightOrganizationUIPanel, ORGANIZATION_PAGE, PANEL_PAUSE);
    co_await swap;
}

// Nothing is fetched, because the confirmation panel already has its content from GetTeamData.
// There is therefore no failure branch that would restore touch.
Platform::Task<void> SceneManager::ChangeFightOrganizationToFightOrganizationConFirmation() {
    Root().SetEnableTouch(false);
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    Platform::Task<void> swap =
        UI::SwapPanels(frame, *m_parts.fightOrganizationUIPanel,
                       *m_parts.fightOrganizationConFirmationUIPanel, CONFIRMATION_PAGE, PANEL_PAUSE);
    co_await swap;
}

// Takes the team selected on the confirmation panel, so the choice becomes m_teamNo and the
// organization panel is rebuilt with it. If the preparation fails, the confirmation stays on
// screen and touch returns.
Platform::Task<void> SceneManager::ChangeFightOrganizationConFirmationToFightOrganization() {
    Root().SetEnableTouch(false);
    Platform::Task<bool> preparing =
        ChangeFightOrganization(m_fightId, m_parts.fightOrganizationConFirmationUIPanel->GetSelectTeamNo());
    if (!co_await preparing) {
        Root().SetEnableTouch(true);
        co_return;
    }
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    Platform::Task<void> swap =
        UI::SwapPanels(frame, *m_parts.fightOrganizationConFirmationUIPanel,
                       *m_parts.fightOrganizationUIPanel, ORGANIZATION_PAGE, PANEL_PAUSE);
    co_await swap;
}

// Fetches the list again before swapping, so changes since the last visit are shown. On failure
// the organization panel stays, with the loading animation gone and touch restored.
Platform::Task<void> SceneManager::ChangeFightOrganizationToFightList() {
    Root().SetEnableTouch(false);
    Root().SetActiveLoadingAnime(true);
    Platform::Task<bool> fetching = GetFightListData();
    const bool fetched = co_await fetching;
    Root().SetActiveLoadingAnime(false);
    if (!fetched) {
        Root().SetEnableTouch(true);
        co_return;
    }
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    // The last argument sets the back button to leave for the my-page scene, the same event
    // OnStart installs for the list.
    Platform::Task<void> swap = UI::SwapPanels(
        frame, *m_parts.fightOrganizationUIPanel, *m_parts.fightListUIPanel, LIST_PAGE, PANEL_PAUSE,
        [this, &frame] { frame.SetBackButtonEvent([this] { return ChangeScene(Type::MyPage); }); });
    co_await swap;
}

// Each branch awaits its work, so the returned task ends when the tapped action has ended, not
// when the tap has been received.
Platform::Task<void> SceneManager::OnClickButtonFightOrganization(std::int32_t buttonType) {
    switch (static_cast<ButtonType>(buttonType)) {
        case ButtonType::OrganizationConFirmation: {
            Platform::Task<void> change = ChangeFightOrganizationToFightOrganizationConFirmation();
            co_await change;
            break;
        }
        case ButtonType::Details: {
            // Here the dialog opens first and is filled afterwards. OpenRivalDetailsFromList works
            // the other way round and opens it after a successful fill.
            m_parts.rivalDetailDialog->Open();
            if (m_fightInfoData) {
                auto filling = m_parts.rivalDetailDialog->SetFighter(m_fightInfoData->EnemyFighterList());
                co_await filling;
            }
            break;
        }
        case ButtonType::Cancel: {
            Platform::Task<void> change = ChangeFightOrganizationToFightList();
            co_await change;
            break;
        }
        case ButtonType::FightStart: {
            Platform::Task<void> start = CheckFight();
            co_await start;
            break;
        }
        case ButtonType::Hold:
            break;
    }
}

// Looks the fight up by id, because from the list no fight has been chosen yet and m_fightInfoData
// may be empty or belong to another one. If filling fails, the dialog is not opened.
Platform::Task<void> SceneManager::OpenRivalDetailsFromList(std::int32_t fightId) {
    const auto* fight = FightOf(fightId);
    if (fight == nullptr) {
        Platform::Log::Error("the fight list holds no fight " + std::to_string(fightId));
        co_return;
    }
    auto filling = m_parts.rivalDetailDialog->SetFighter(fight->EnemyFighterList());
    if (co_await filling) {
        m_parts.rivalDetailDialog->Open();
    }
}

// Checks points first and sends the start second, so a player short of points causes no start
// request. Both failure exits clear the flag and the animation so the button works again. On
// success the flag stays set, which keeps further taps from sending a start while the scene
// changes.
Platform::Task<void> SceneManager::CheckFight() {
    // A second tap while the first check runs would send a second start.
    if (m_isStarting || !m_fightInfoData) {
        co_return;
    }
    m_isStarting = true;
    Root().SetActiveLoadingAnime(true);
    Platform::Task<bool> fp = CheckFP();
    if (!co_await fp) {
        Root().SetActiveLoadingAnime(false);
        m_isStarting = false;
        co_return;
    }
    Platform::Task<bool> start = CheckFightData();
    if (!co_await start) {
        Root().SetActiveLoadingAnime(false);
        m_isStarting = false;
        co_return;
    }
    // The loading animation stays up: the scene change takes it over.
    Platform::Task<void> change = ChangeScene(Type::Battle);
    co_await change;
}

// Needs m_fightInfoData, which CheckFight has tested. With 3 points and a cost of 5 the item
// dialog opens and the result is false; with 5 and 5 the fight may go on. Even if points are
// gained in the dialog, the result stays false, so the player taps start again.
Platform::Task<bool> SceneManager::CheckFP() {
    auto asking = Root().Api()->UserApi().GetFP();
    const auto asked = co_await asking;
    if (!asked.IsSuccess()) {
        co_return false;
    }
    if (asked.Data()->Point() < m_fightInfoData->RequiredFP()) {
        Platform::Task<void> list = Root().Item()->OpenFpItemListDialog();
        co_await list;
        co_return false;
    }
    co_return true;
}

// The answer is saved before true is returned, and CheckFight changes scene after that, so the
// cache is filled by the time the battle scene is requested.
Platform::Task<bool> SceneManager::CheckFightData() {
    const std::int32_t team = m_parts.fightOrganizationConFirmationUIPanel->GetSelectTeamNo();
    auto starting = Root().Api()->FightApi().Start(m_fightInfoData->FightID(), team);
    const auto started = co_await starting;
    if (!started.IsSuccess()) {
        co_return false;
    }
    Root().App()->FightCache().SaveFightData(false, started.Data());
    co_return true;
}

// Not a coroutine: it passes the controller's task straight through, so OnStart can collect it
// with the others.
Platform::Task<void> SceneManager::SetFightListNavigation() {
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    return frame.SetNavigation(LIST_PAGE.navigation, LIST_PAGE.page, LIST_PAGE.hint);
}

// The back button is set before the transition opens, so it has its target once the screen is
// visible. The list panel is shown after the transition has finished.
Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    Platform::Task<bool> music =
        Root().Sound()->PlayBgmAsync(::VRDA::UI::Project::SoundManager::BGM::FightList, true);
    co_await music;
    Root().SetActiveLoadingAnime(false);
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    frame.SetBackButtonEvent([this] { return ChangeScene(Type::MyPage); });
    Platform::Task<void> reveal = Root().OpenTransition();
    co_await reveal;
    // Navigation, frame and list panel are gathered and awaited together, so the method finishes
    // when the slowest of the three is done.
    std::vector<Platform::Task<void>> showing;
    showing.push_back(SetFightListNavigation());
    showing.push_back(frame.Active(Type::BattleList));
    showing.push_back(m_parts.fightListUIPanel->Show());
    Platform::Task<void> all = Platform::Tasks::WhenAll(std::move(showing));
    co_await all;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    Platform::Task<void> closing = Root().CloseTransition();
    co_await closing;
}

}  // namespace VRDA::UI::Scene::Battle::BAT001
