/*
 * Runs the entry to an intruder fight, from loading its data to leaving for another screen. OnOpen
 * takes the event id from a cache and Open fetches the teams, the intruder and the training list,
 * then fills both panels; OnStart reveals them. Taps on the organization panel come in through
 * OnClickButtonFightOrganization, which hands them to the step for that button. The steps share
 * m_trespassingFight, which is fetched again on the way back from the confirmation panel, and
 * m_isSending, which lets one start, hold or cancel request run at a time.
 */
#include "ui/scene/event/eve002/SceneManager.h"

#include <chrono>
#include <utility>
#include <vector>

#include "infrastructure/api/IEventApi.h"
#include "infrastructure/api/IFightApi.h"
#include "infrastructure/api/ITeamApi.h"
#include "infrastructure/api/ITrainingApi.h"
#include "infrastructure/api/IUserApi.h"
#include "infrastructure/data/fight/FightData.h"
#include "infrastructure/data/team/TeamEditInfoData.h"
#include "infrastructure/data/training/ListInfoData.h"
#include "infrastructure/data/user/PointData.h"
#include "platform/core/Log.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationConFirmationUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationFlow.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationUIPanel.h"
#include "ui/scene/common/Answered.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/scene/common/dialog/RivalDetailDialog.h"
#include "ui/shell/cache/FightCache.h"
#include "ui/shell/cache/TrainingCache.h"
#include "ui/shell/cache/TrespassingEventCache.h"
#include "ui/shell/cache/TrespassingFightCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/ItemUseManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Scene::Event::EVE002 {
namespace {

namespace Data = Infrastructure::Data;
using Type = Defines::SceneConstant::Type;
using Navi = Common::Navigation;
using ButtonType = Battle::BAT001::UI::FightOrganizationUIPanel::BUTTONTYPE;

::VRDA::UI::Project::SceneRoot& Root() {
    return *::VRDA::UI::Project::SceneRoot::I();
}

using Page = Battle::BAT001::UI::NavigationPage;
constexpr Page INTRUDER_PAGE{Navi::NavigationType::All, Navi::PageType::TrespassingFight};
constexpr Page CONFIRMATION_PAGE{Navi::NavigationType::Title, Navi::PageType::FightOrganizationConfirmation};

// The screen the return rule leaves for before a suspended run is looked at.
Type ReturnTarget() {
    // Reads the cache that the callers clear, so it has to be called before Clear. With no screen
    // named there, the answer is the training top.
    const Type named = Root().App()->TrespassingFightCache().ReturnScene();
    return named != Type::None ? named : Type::TrainingTop;
}

// Turns the header's plain 1000 into a typed duration of one second for the panel swaps.
constexpr std::chrono::milliseconds PANEL_PAUSE{SceneManager::PANEL_PAUSE_MILLISECONDS};

}  // namespace

Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    // Kept as a member because the later requests for this intruder, from fetching to starting,
    // holding or cancelling, all send this id.
    m_eventId = Root().App()->TrespassingEventCache().EventID();
    if (m_eventId == 0) {
        // Nothing to ask the server about: the player goes back where he came from.
        Platform::Log::Error("the intruder fight entry opened without an event; it returns at once");
        Platform::Task<void> leaving = LeaveWithoutEvent();
        co_await leaving;
        co_return false;
    }
    Platform::Engine::OwnedTask<bool> opening = Open();
    co_return co_await opening;
}

// Unlike NextScene, this does not look for a suspended training run: the training list has not
// been fetched at this point, so m_isSuspend says nothing yet.
Platform::Engine::OwnedTask<void> SceneManager::LeaveWithoutEvent() {
    const Type target = ReturnTarget();
    Root().App()->TrespassingFightCache().Clear();
    Platform::Task<void> change = ChangeScene(target);
    co_await change;
}

// Sends its requests one after another and stops at the first that fails. The members and panels
// are filled after the last of the four replies below is in, so a failed fetch leaves them
// untouched.
Platform::Engine::OwnedTask<bool> SceneManager::Open() {
    Root().SetActiveLoadingAnime(true);
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    Platform::Task<bool> status = frame.CallInterface();
    if (!co_await status) {
        co_return false;
    }
    // Shared exit of the four fetches below: it takes down the loading animation raised at the top
    // and supplies the false to return.
    const auto failed = [] {
        Root().SetActiveLoadingAnime(false);
        return false;
    };
    auto teamFetching = Root().Api()->TeamApi().GetTeamEditInfo();
    const auto teams = co_await teamFetching;
    if (!Common::Answered(teams, "team data")) {
        co_return failed();
    }
    auto numberFetching = Root().Api()->FightApi().GetTeamNum();
    const auto number = co_await numberFetching;
    // The reply carries a plain team number, not a record, so success is the one thing to check.
    if (!number.IsSuccess()) {
        co_return failed();
    }
    auto intruderFetching = Root().Api()->EventApi().GetTrespassingFightData(m_eventId);
    const auto intruder = co_await intruderFetching;
    if (!Common::Answered(intruder, "intruder")) {
        co_return failed();
    }
    auto listFetching = Root().Api()->TrainingApi().GetTrainingListInfoData();
    const auto list = co_await listFetching;
    if (!Common::Answered(list, "training list")) {
        co_return failed();
    }
    m_trespassingFight = intruder.Data();
    // Reset first, so that a run found by an earlier opening is not resumed when the list no
    // longer holds one.
    m_trainingID = 0;
    m_isSuspend = false;
    // Daily courses are searched before limited ones, and the first suspended course wins. If
    // daily course 7 and limited course 9 are both suspended, m_trainingID becomes 7, because
    // m_isSuspend is already set when 9 is reached. Null entries are skipped.
    for (const auto* courses : {&list.Data()->DailyTrainingList(), &list.Data()->LimitedTrainingList()}) {
        for (const auto& course : *courses) {
            if (!m_isSuspend && course && course->IsSuspend()) {
                m_trainingID = course->TrainingID();
                m_isSuspend = true;
            }
        }
    }
    Platform::Task<void> choice = m_parts.fightOrganizationConFirmationUIPanel->Initialize(
        teams.Data()->FightEditData(), teams.Data()->FighterDataList(), teams.Data()->CardList());
    co_await choice;
    Platform::Task<bool> preparing =
        m_parts.fightOrganizationUIPanel->Initialize(teams.Data(), m_trespassingFight, number.Data());
    if (!co_await preparing) {
        co_return false;
    }
    // The button type travels as an integer because the handler is declared with one; the handler
    // casts it back. The callbacks hold this scene by plain pointer, so they must not be called
    // once it is gone.
    m_parts.fightOrganizationUIPanel->RegisterOnClickButtonTypeCallBack([this](ButtonType type) {
        return Platform::Task<void>(OnClickButtonFightOrganization(static_cast<std::int32_t>(type)));
    });
    m_parts.fightOrganizationConFirmationUIPanel->RegisterOnClickCloseButtonCallBack(
        [this] { return Platform::Task<void>(ChangeFightOrganizationConFirmationToFightOrganization()); });
    Platform::Task<bool> rivals =
        m_parts.rivalDetailDialog->SetFighter(m_trespassingFight->EnemyFighterList());
    co_await rivals;
    // Closing needs no waiting, so the callback hands back a task that is already complete.
    m_parts.rivalDetailDialog->RegisterClickButtonCallback([this]() -> Platform::Task<void> {
        m_parts.rivalDetailDialog->Close();
        return Platform::Tasks::CompletedTask();
    });
    Battle::BAT001::UI::SetEntrustDialog(*m_parts.entrustDialog,
                                         *m_parts.fightOrganizationConFirmationUIPanel);
    Root().SetActiveLoadingAnime(false);
    co_return true;
}

// The music is awaited first, then the loading animation is taken down and the transition opened,
// so the header and panel begin to show on a visible screen.
Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    Platform::Task<bool> music =
        Root().Sound()->PlayBgmAsync(::VRDA::UI::Project::SoundManager::BGM::FightList, true);
    co_await music;
    Root().SetActiveLoadingAnime(false);
    Platform::Task<void> reveal = Root().OpenTransition();
    co_await reveal;
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    // The back button takes the same way out as a successful hold or cancel, including the return
    // to a suspended run.
    frame.SetBackButtonEvent([this] { return Platform::Task<void>(NextScene()); });
    // Navigation, header and panel are gathered so that a single await covers all three, and
    // OnStart ends when the last of them has finished.
    std::vector<Platform::Task<void>> showing;
    showing.push_back(frame.SetNavigation(INTRUDER_PAGE.navigation, INTRUDER_PAGE.page, INTRUDER_PAGE.hint));
    showing.push_back(frame.Active(Type::TrespassingFight));
    showing.push_back(m_parts.fightOrganizationUIPanel->Show());
    Platform::Task<void> all = Platform::Tasks::WhenAll(std::move(showing));
    co_await all;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    Platform::Task<void> closing = Root().CloseTransition();
    co_await closing;
}

Platform::Engine::OwnedTask<void> SceneManager::NextScene() {
    // Read before Clear wipes the cache it comes from.
    Type target = ReturnTarget();
    Root().App()->TrespassingFightCache().Clear();
    // A suspended run overrides the remembered screen. If the cache named some other screen and
    // course 7 was suspended, 7 is saved for resuming and the scene changes to TrainingMain.
    if (m_isSuspend) {
        Root().App()->TrainingCache().SaveResume(m_trainingID);
        target = Type::TrainingMain;
    }
    Platform::Task<void> change = ChangeScene(target);
    co_await change;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickButtonFightOrganization(std::int32_t buttonType) {
    // A number that matches none of the cases falls to the default and does nothing.
    switch (static_cast<ButtonType>(buttonType)) {
        case ButtonType::OrganizationConFirmation: {
            Platform::Task<void> change = ChangeFightOrganizationToFightOrganizationConFirmation();
            co_await change;
            break;
        }
        case ButtonType::Details: {
            Platform::Task<void> details = SetEnemtFighterInfo();
            co_await details;
            break;
        }
        // Cancel and Hold differ only in the request they send, so both go through one method and
        // a flag.
        case ButtonType::Cancel: {
            Platform::Task<void> cancel = CallInterfaceHoldOrCancel(false);
            co_await cancel;
            break;
        }
        case ButtonType::Hold: {
            Platform::Task<void> hold = CallInterfaceHoldOrCancel(true);
            co_await hold;
            break;
        }
        case ButtonType::FightStart: {
            Platform::Task<void> start = CallInterfaceFightStart();
            co_await start;
            break;
        }
        default:
            break;
    }
}

// Fills the dialog again at each opening, because ChangeFightOrganization may have replaced
// m_trespassingFight since Open filled it. Touch stays off until the dialog is open, so a second
// tap cannot start another filling.
Platform::Engine::OwnedTask<void> SceneManager::SetEnemtFighterInfo() {
    Root().SetEnableTouch(false);
    if (m_trespassingFight) {
        Platform::Task<bool> filling =
            m_parts.rivalDetailDialog->SetFighter(m_trespassingFight->EnemyFighterList());
        co_await filling;
    }
    m_parts.rivalDetailDialog->Open();
    Root().SetEnableTouch(true);
}

Platform::Engine::OwnedTask<void> SceneManager::CallInterfaceFightStart() {
    // One start per tap: the loading animation takes no touches, so the mask keeps a second tap from
    // spending FP twice.
    if (m_isSending || !m_trespassingFight) {
        co_return;
    }
    m_isSending = true;
    Root().SetEnableTouch(false);
    Root().SetActiveLoadingAnime(true);
    // Undoes the three settings above. The failed and short-of-FP paths call it before they
    // return; the successful path does not, as it leaves the screen.
    const auto stop = [this] {
        Root().SetActiveLoadingAnime(false);
        Root().SetEnableTouch(true);
        m_isSending = false;
    };
    auto asking = Root().Api()->UserApi().GetFP();
    const auto fp = co_await asking;
    if (!Common::Answered(fp, "FP")) {
        stop();
        co_return;
    }
    // Having exactly the required FP is enough: with 3 required, 2 opens the item list and 3 goes
    // on to the start.
    if (fp.Data()->Point() < m_trespassingFight->RequireFP()) {
        Root().SetActiveLoadingAnime(false);
        // The start is not retried after the dialog. The flag stays set until the dialog's task
        // ends, and the player then has to tap start again.
        Platform::Task<void> items = Root().Item()->OpenFpItemListDialog();
        co_await items;
        stop();
        co_return;
    }
    // Read at the moment of sending, so the team used is the one selected in the confirmation
    // panel now, not the default fetched in Open.
    const std::int32_t team = m_parts.fightOrganizationConFirmationUIPanel->GetSelectTeamNo();
    auto starting =
        Root().Api()->EventApi().StartTrespassingFight(m_eventId, m_trespassingFight->FightID(), team);
    const auto started = co_await starting;
    if (!Common::Answered(started, "intruder fight")) {
        stop();
        co_return;
    }
    // Stored before the scene change, since the reply is local to this coroutine and nothing else
    // here carries the fight over to the battle screen.
    Root().App()->FightCache().SaveFightData(true, started.Data());
    Root().SetEnableTouch(true);
    // The loading animation stays up over the change; the next screen takes it down.
    Platform::Task<void> change = ChangeScene(Type::Battle);
    // m_isSending is still set here, so a tap during the change sends no further start, hold or
    // cancel.
    co_await change;
}

// Sends the hold or the cancel and leaves by NextScene if the server accepts it. A refusal keeps
// the player on this screen with the button usable again.
Platform::Engine::OwnedTask<void> SceneManager::CallInterfaceHoldOrCancel(bool hold) {
    if (m_isSending) {
        co_return;
    }
    m_isSending = true;
    Root().SetActiveLoadingAnime(true);
    Root().SetEnableTouch(false);
    auto sending = hold ? Root().Api()->EventApi().HoldTrespassingFight(m_eventId)
                        : Root().Api()->EventApi().CancelTrespassingFight(m_eventId);
    const auto sent = co_await sending;
    Root().SetActiveLoadingAnime(false);
    // Touch is on again before the reply is judged. On success the flag stays set, and that is
    // what stops a second request while the screen is leaving.
    Root().SetEnableTouch(true);
    if (!sent.IsSuccess()) {
        m_isSending = false;
        co_return;
    }
    Platform::Task<void> leaving = NextScene();
    co_await leaving;
}

// Needs no request of its own, because Open has already filled the confirmation panel. The way
// back does need one, as the chosen team may have changed.
Platform::Engine::OwnedTask<void> SceneManager::ChangeFightOrganizationToFightOrganizationConFirmation() {
    Root().SetEnableTouch(false);
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    Platform::Task<void> swap = Battle::BAT001::UI::SwapPanels(frame, *m_parts.fightOrganizationUIPanel,
                                                               *m_parts.fightOrganizationConFirmationUIPanel,
                                                               CONFIRMATION_PAGE, PANEL_PAUSE);
    co_await swap;
}

Platform::Engine::OwnedTask<void> SceneManager::ChangeFightOrganizationConFirmationToFightOrganization() {
    Root().SetEnableTouch(false);
    Root().SetActiveLoadingAnime(true);
    // The organization panel is filled for the chosen team while the confirmation panel is still
    // in place, so the swap brings in a panel that is already up to date.
    Platform::Task<bool> preparing =
        ChangeFightOrganization(m_parts.fightOrganizationConFirmationUIPanel->GetSelectTeamNo());
    const bool prepared = co_await preparing;
    Root().SetActiveLoadingAnime(false);
    // On failure the confirmation panel stays, and touch is given back so that the player can try
    // again.
    if (!prepared) {
        Root().SetEnableTouch(true);
        co_return;
    }
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    Platform::Task<void> swap =
        Battle::BAT001::UI::SwapPanels(frame, *m_parts.fightOrganizationConFirmationUIPanel,
                                       *m_parts.fightOrganizationUIPanel, INTRUDER_PAGE, PANEL_PAUSE);
    co_await swap;
}

// Loads the organization panel anew for a team. The training list is not fetched again, so the
// suspended run found in Open still decides where NextScene goes.
Platform::Engine::OwnedTask<bool> SceneManager::ChangeFightOrganization(std::int32_t teamNum) {
    auto teamFetching = Root().Api()->TeamApi().GetTeamEditInfo();
    const auto teams = co_await teamFetching;
    if (!Common::Answered(teams, "team data")) {
        co_return false;
    }
    std::int32_t team = teamNum;
    // Asks the server for the default team when none was selected. A teamNum of -1 with a reply of
    // 2 prepares the panel for team 2, while a teamNum of 3 is used as it is, without that
    // request.
    if (team == NO_TEAM) {
        auto numberFetching = Root().Api()->FightApi().GetTeamNum();
        const auto number = co_await numberFetching;
        if (!number.IsSuccess()) {
            co_return false;
        }
        team = number.Data();
    }
    auto intruderFetching = Root().Api()->EventApi().GetTrespassingFightData(m_eventId);
    const auto intruder = co_await intruderFetching;
    if (!Common::Answered(intruder, "intruder")) {
        co_return false;
    }
    // Replaced once all the replies are in, so an earlier failure keeps the previous intruder.
    // From here on a start uses the new fight id and FP requirement.
    m_trespassingFight = intruder.Data();
    Platform::Task<bool> preparing =
        m_parts.fightOrganizationUIPanel->Initialize(teams.Data(), m_trespassingFight, team);
    co_return co_await preparing;
}

}  // namespace VRDA::UI::Scene::Event::EVE002
