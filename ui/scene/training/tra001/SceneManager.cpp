/*
 * Drives the training list screen from loading its data to handing a run over. Opening fetches
 * teams and courses and builds the panels; starting wires the handlers and reveals the list. A tap
 * stores the course and its tab in m_trainingData and m_tab, which team choice, start, resume and
 * the way back all read later. What the next screen needs is written to the app's caches before
 * the scene change. Panel swaps turn touch off first and on again once the new panel is shown.
 */
#include "ui/scene/training/tra001/SceneManager.h"

#include <utility>
#include <vector>

#include "infrastructure/api/ITeamApi.h"
#include "infrastructure/api/ITrainingApi.h"
#include "infrastructure/api/IUserApi.h"
#include "infrastructure/data/team/TeamEditInfoData.h"
#include "infrastructure/data/training/ListInfoData.h"
#include "infrastructure/data/training/TrainingStartData.h"
#include "infrastructure/data/tutorial/TutorialHowToPlayData.h"
#include "infrastructure/data/user/PointData.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/Answered.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/Navigation.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/common/team/TrainingFighterSelectDialog.h"
#include "ui/scene/training/tra001/ui/TrainingTeamPanel.h"
#include "ui/shell/cache/ExchangeCache.h"
#include "ui/shell/cache/TrainingCache.h"
#include "ui/shell/cache/TrespassingEventCache.h"
#include "ui/shell/cache/TrespassingFightCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/ItemUseManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/project/TutorialManager.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Scene::Training::TRA001 {
namespace {

namespace Data = Infrastructure::Data;
using Type = Defines::SceneConstant::Type;
using Navi = Common::Navigation;
using BannerKind = Data::Training::EventBannerData::Event;

constexpr const char* RESUME_MESSAGE = "中断したトレーニングを再開します。\nよろしいですか？";
constexpr const char* ABANDON_MESSAGE =
    "中断したトレーニングを中止し、新しいトレーニングを開始します。\n（アイテムは獲得できません）\nよろしいで"
    "すか？";

::VRDA::UI::Project::SceneRoot& Root() {
    // Precondition for all the code below: the scene root exists, as its pointer is dereferenced
    // without a check.
    return *::VRDA::UI::Project::SceneRoot::I();
}

// Gives one task that ends when all the given ones have ended. The third defaults to a completed
// task, so calls with two take the same path. The tasks are moved in one by one because an
// initializer list offers only const elements, which cannot be moved from.
Platform::Task<void> Together(Platform::Task<void> first, Platform::Task<void> second,
                              Platform::Task<void> third = Platform::Tasks::CompletedTask()) {
    std::vector<Platform::Task<void>> all;
    all.push_back(std::move(first));
    all.push_back(std::move(second));
    all.push_back(std::move(third));
    return Platform::Tasks::WhenAll(std::move(all));
}

}  // namespace

// Open reports a failed step only by returning false; the wrapper takes that result along with
// this screen's type and MyPage.
Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    return Common::StalledScreenDialog::OpenOnFailure(*this, Open(), Type::TrainingTop, Type::MyPage);
}

Platform::Engine::OwnedTask<bool> SceneManager::Open() {
    // Open leaves the animation on when it returns. After a successful opening OnStart turns it
    // off, right before the reveal.
    Root().SetActiveLoadingAnime(true);
    // The cast is not checked at run time, so the controller set on this scene must really be a
    // HeaderFooterController. The same holds for the other casts of this member.
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    Platform::Task<bool> status = frame.CallInterface();
    if (!co_await status) {
        co_return false;
    }
    // The requests run one after another, so a failure ends the opening before the next is sent
    // and before any panel is built.
    auto teamFetching = Root().Api()->TeamApi().GetTeamEditInfo();
    const auto teams = co_await teamFetching;
    if (!Common::Answered(teams, "team data")) {
        co_return false;
    }
    auto listFetching = Root().Api()->TrainingApi().GetTrainingListInfoData();
    const auto list = co_await listFetching;
    if (!Common::Answered(list, "training list")) {
        co_return false;
    }
    bool isLimited = false;
    Cache::TrainingCache& cache = Root().App()->TrainingCache();
    if (cache.ExistsCache()) {
        // Read first, then cleared, so a saved tab steers just this one opening. With nothing
        // cached the flag stays false.
        isLimited = cache.IsReturnLimitedTab();
        cache.Clear();
    }
    // Asked for the limited tab (the event top's training button) while no limited course runs, the
    // list opens on the courses there are.
    if (isLimited && list.Data() && list.Data()->LimitedTrainingList().empty() &&
        !list.Data()->DailyTrainingList().empty()) {
        // If the daily list is empty as well, the flag stays as asked, since switching tabs would
        // gain nothing.
        isLimited = false;
    }
    std::vector<Platform::Task<void>> building;
    building.push_back(m_parts.trainingTeamPanel->Initialize(teams.Data()->TrainingEditData(),
                                                             teams.Data()->FighterDataList()));
    building.push_back(m_parts.trainingListPanel->Init(list.Data(), isLimited));
    // This task yields a bool and so cannot join the vector of void tasks; it is awaited on its
    // own after the panels.
    Platform::Task<bool> picker =
        m_parts.trainingFighterSelectDialog->Initialize(teams.Data()->FighterDataList());
    Platform::Task<void> all = Platform::Tasks::WhenAll(std::move(building));
    co_await all;
    co_await picker;
    co_return true;
}

// Connects the panels' and the picker's events to the steps of this class. Handlers that start a
// step return its task, so the caller can await the step to its end. All of them capture this, so
// they must not be called once the scene is gone.
void SceneManager::RegisterHandlers() {
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    frame.SetBackButtonEvent([this] { return ChangeScene(Type::MyPage); });
    UI::TrainingListPanel& list = *m_parts.trainingListPanel;
    list.RegisterClickTrainingButtonCallback(
        [this](Data::Shared<Data::Training::TrainingData> training, bool anySuspended, Tab tab) {
            return Platform::Task<void>(OnClickTraining(std::move(training), anySuspended, tab));
        });
    list.RegisterClickTrespassingButtonCallback(
        [this](std::int32_t eventId) { return Platform::Task<void>(OnClickTrespassing(eventId)); });
    list.RegisterClickEventBannerButtonCallback([this](Data::Shared<Data::Training::EventBannerData> banner) {
        return Platform::Task<void>(OnClickBanner(std::move(banner)));
    });
    UI::TrainingTeamPanel& team = *m_parts.trainingTeamPanel;
    team.RegisterClickCancelButtonCallback([this] { return Platform::Task<void>(OnClickCancel()); });
    team.RegisterClickTrainingStartButtonCallback(
        [this](std::int32_t teamNum) { return Platform::Task<void>(OnTrainingStart(teamNum)); });
    team.RegisterTrainingFighterSlotCallback(
        [this](std::int32_t fighterId, std::vector<std::int32_t> fighters) {
            return Platform::Task<void>(OnClickFighterSlot(fighterId, std::move(fighters)));
        });
    Common::Team::TrainingFighterSelectDialog& picker = *m_parts.trainingFighterSelectDialog;
    // The picker's own button closes it and leaves the team as it was; a change goes through the
    // fighter buttons alone.
    picker.RegisterClickButtonCallback([this]() -> Platform::Task<void> {
        m_parts.trainingFighterSelectDialog->Close();
        return Platform::Tasks::CompletedTask();
    });
    picker.RegisterFighterButtonCallback(
        [this](std::int32_t fighterId) { return Platform::Task<void>(OnChooseFighter(fighterId)); });
}

Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    // A failed how-to-play request only costs the pages: the screen still opens and answers taps.
    Platform::Task<::VRDA::UI::Project::TutorialManager::HowToPlayResponse> help =
        Root().Tutorial()->GetTrainingListHowToPlayData();
    const auto howToPlay = co_await help;
    // Wired before the tutorial and the reveal, so the list already answers when the player first
    // sees it.
    RegisterHandlers();
    if (howToPlay.IsSuccess() && howToPlay.Data() && howToPlay.Data()->IsFirstTransition()) {
        Platform::Task<void> tutorial = Root().Tutorial()->OpenTutorialDialog(
            howToPlay.Data()->TitleList(), howToPlay.Data()->HowToPlayDictionary());
        // The reveal waits for this task, so on a first visit the tutorial comes before the list.
        co_await tutorial;
    }
    Root().SetActiveLoadingAnime(false);
    Platform::Task<void> reveal = Root().OpenTransition();
    co_await reveal;
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    // Header, footer and list come in together, and only after the opening transition has ended.
    // The music waits for all three.
    Platform::Task<void> showing =
        Together(frame.SetNavigation(Navi::NavigationType::All, Navi::PageType::Training,
                                     Navi::NaviType::SelectTraining),
                 frame.Active(Type::TrainingTop), m_parts.trainingListPanel->Show());
    co_await showing;
    Platform::Task<bool> music =
        Root().Sound()->PlayBgmAsync(::VRDA::UI::Project::SoundManager::BGM::Common, true);
    co_await music;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    Platform::Task<void> closing = Root().CloseTransition();
    co_await closing;
    // Switched on only after the closing transition has finished, and left on for the screen that
    // follows.
    Root().SetActiveLoadingAnime(true);
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickTraining(
    Data::Shared<Data::Training::TrainingData> training, bool anySuspended, Tab tab) {
    // Stored before any branch, because both dialog answers and the team choice read these members
    // and get no course of their own.
    m_trainingData = std::move(training);
    m_tab = tab;
    if (!anySuspended) {
        Platform::Task<void> choosing = OpenTeamChoice(false);
        co_await choosing;
        co_return;
    }
    auto* dialog = Root().Dialog()->CreateDoubleButtonDialogToOverlay(
        ::VRDA::UI::Project::DialogManager::SizeType::Small);
    // Without a dialog there is no way to ask, so the tap ends here and neither resumes nor
    // replaces the suspended run.
    if (dialog == nullptr) {
        co_return;
    }
    dialog->SetTitleActive(false);
    dialog->SetLeftButtonText("いいえ");
    dialog->SetRightButtonText("はい");
    dialog->RegisterClickLeftButtonCallback([dialog]() -> Platform::Task<void> {
        dialog->Close();
        return Platform::Tasks::CompletedTask();
    });
    // The dialog lies on the overlay, which stays when the screen goes: the scene change ends it once
    // the next screen is loaded, and an answer given in between only closes the question.
    const Platform::Engine::WeakRef<SceneManager> self(this);
    // anySuspended speaks of the whole list, IsSuspend of the tapped course. With course A
    // suspended and B not, tapping A asks to resume, while tapping B asks to abandon A's run and
    // then opens the team choice for B.
    if (m_trainingData->IsSuspend()) {
        dialog->SetMessage(RESUME_MESSAGE);
        dialog->RegisterClickRightButtonCallback([self, dialog]() -> Platform::Task<void> {
            // Closed before the check, so the question goes away even when the scene is already
            // destroyed.
            dialog->Close();
            if (self.IsDestroyed()) {
                return Platform::Tasks::CompletedTask();
            }
            return self->OnTrainingResume();
        });
    } else {
        // No request for the suspended run here: the ordinary start that follows replaces it.
        dialog->SetMessage(ABANDON_MESSAGE);
        dialog->RegisterClickRightButtonCallback([self, dialog]() -> Platform::Task<void> {
            if (self.IsDestroyed()) {
                dialog->Close();
                return Platform::Tasks::CompletedTask();
            }
            // Touch goes off before the dialog closes, so no tap can reach the list between the
            // closing and the panel swap. OpenTeamChoice turns it on again at its end.
            Root().SetEnableTouch(false);
            dialog->Close();
            return self->OpenTeamChoice(true);
        });
    }
    dialog->Open();
}

Platform::Engine::OwnedTask<void> SceneManager::OpenTeamChoice(bool afterAbandon) {
    Root().SetEnableTouch(false);
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    // The list and its navigation must be gone before the team panel comes in, as both panels use
    // the same header and footer.
    Platform::Task<void> leaving =
        Together(frame.CloseNavigationInScene(), m_parts.trainingListPanel->Hide());
    co_await leaving;
    // The cost is set while the panel is still hidden, so it never shows the previous course's
    // value. Without a stored course it is 0.
    m_parts.trainingTeamPanel->SetTp(m_trainingData ? m_trainingData->RequireTp() : 0);
    // Both branches show the same panel and differ only in the page and navigation types given to
    // the header and footer.
    Platform::Task<void> coming =
        afterAbandon
            ? Together(frame.SetNavigation(Navi::NavigationType::Title, Navi::PageType::TrainingOrganization,
                                           Navi::NaviType::None),
                       m_parts.trainingTeamPanel->Show())
            : Together(frame.SetNavigation(Navi::NavigationType::Title, Navi::PageType::Training,
                                           Navi::NaviType::SelectTeam),
                       m_parts.trainingTeamPanel->Show());
    co_await coming;
    Root().SetEnableTouch(true);
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickCancel() {
    Root().SetEnableTouch(false);
    Root().SetActiveLoadingAnime(true);
    // The list is fetched anew before anything moves. If that fails, the team panel stays up and
    // touch returns, so the player can try again.
    auto fetching = Root().Api()->TrainingApi().GetTrainingListInfoData();
    const auto list = co_await fetching;
    Root().SetActiveLoadingAnime(false);
    if (!Common::Answered(list, "training list")) {
        Root().SetEnableTouch(true);
        co_return;
    }
    // Rebuilt while still hidden, on the tab where the course was tapped.
    Platform::Task<void> building = m_parts.trainingListPanel->Init(list.Data(), m_tab == Tab::Limited);
    co_await building;
    // Empties the cache that Open reads, so no tab saved earlier decides a later opening.
    Root().App()->TrainingCache().Clear();
    auto& frame = *static_cast<Common::HeaderFooterController*>(m_headerFooterController);
    Platform::Task<void> leaving =
        Together(frame.CloseNavigationInScene(), m_parts.trainingTeamPanel->Hide());
    co_await leaving;
    Platform::Task<void> coming =
        Together(frame.SetNavigation(Navi::NavigationType::All, Navi::PageType::Training,
                                     Navi::NaviType::SelectTraining),
                 m_parts.trainingListPanel->Show());
    co_await coming;
    Root().SetEnableTouch(true);
}

// Checks the player's TP, asks for the start, saves the answer for the run screen and changes to
// it. Each step is awaited before the next, and a failed one leaves the player on the team panel.
Platform::Engine::OwnedTask<void> SceneManager::OnTrainingStart(std::int32_t teamNum) {
    // One start per tap: the loading animation takes no touches, so the mask keeps a second tap from
    // spending TP twice.
    if (m_isStarting || !m_trainingData) {
        co_return;
    }
    m_isStarting = true;
    Root().SetEnableTouch(false);
    Root().SetActiveLoadingAnime(true);
    // Undoes the three settings above for the paths that stay on this screen. The successful path
    // leaves m_isStarting set, so although touch is back on during the scene change, another tap
    // sends no second start.
    const auto stop = [this] {
        Root().SetActiveLoadingAnime(false);
        Root().SetEnableTouch(true);
        m_isStarting = false;
    };
    auto asking = Root().Api()->UserApi().GetTP();
    const auto tp = co_await asking;
    if (!Common::Answered(tp, "TP")) {
        stop();
        co_return;
    }
    // Exactly enough is enough: with a cost of 10, 10 points go on to the start, while 9 open the
    // item list.
    if (tp.Data()->Point() < m_trainingData->RequireTp()) {
        // Not repeated: after using an item the player presses start again, once the list stands.
        Root().SetActiveLoadingAnime(false);
        Platform::Task<void> items = Root().Item()->OpenTpItemListDialog();
        co_await items;
        // Called only after the item dialog's task has ended; until then a further start stops at
        // the guard above.
        stop();
        co_return;
    }
    auto starting = Root().Api()->TrainingApi().StartTraining(m_trainingData->TrainingID(), teamNum);
    const auto started = co_await starting;
    if (!started.IsSuccess()) {
        stop();
        co_return;
    }
    Root().SetActiveLoadingAnime(false);
    Cache::TrainingCache& cache = Root().App()->TrainingCache();
    // Saved before the scene change, together with the answer to the start request. The tab goes
    // into the same cache that Open asks which tab to show.
    cache.SaveTraining(m_trainingData->TrainingID(), started.Data());
    cache.SaveTab(m_tab == Tab::Limited);
    Root().SetEnableTouch(true);
    Platform::Task<void> change = ChangeScene(Type::TrainingMain);
    co_await change;
}

// Sends no request and checks no TP: only the course id is saved, through SaveResume, where a new
// start saves its answer through SaveTraining.
Platform::Engine::OwnedTask<void> SceneManager::OnTrainingResume() {
    if (!m_trainingData) {
        co_return;
    }
    Cache::TrainingCache& cache = Root().App()->TrainingCache();
    cache.SaveResume(m_trainingData->TrainingID());
    cache.SaveTab(m_tab == Tab::Limited);
    Platform::Task<void> change = ChangeScene(Type::TrainingMain);
    co_await change;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickFighterSlot(std::int32_t fighterId,
                                                                   std::vector<std::int32_t> team) {
    Common::Team::TrainingFighterSelectDialog& picker = *m_parts.trainingFighterSelectDialog;
    // The picker gets the slot's fighter and the present team before it opens, so it does not
    // appear with an earlier selection.
    picker.StartFighterSelect(fighterId, team);
    picker.Open();
    co_return;
}

Platform::Engine::OwnedTask<void> SceneManager::OnChooseFighter(std::int32_t fighterId) {
    const std::vector<std::int32_t> changed = m_parts.trainingTeamPanel->CreateTeamData(fighterId);
    // The update takes exactly three ids, so missing places are filled with 0: a team of {12, 7}
    // is sent as 12, 7, 0.
    const auto at = [&changed](std::size_t i) { return i < changed.size() ? changed[i] : 0; };
    Root().SetActiveLoadingAnime(true);
    auto sending = Root().Api()->TeamApi().UpdateTrainingTeam(m_parts.trainingTeamPanel->TopTeamNum(), at(0),
                                                              at(1), at(2));
    const auto sent = co_await sending;
    Root().SetActiveLoadingAnime(false);
    // On failure the panel keeps its old team and the picker stays open for another choice.
    if (!Common::Answered(sent, "training team")) {
        co_return;
    }
    // The panel shows the team from the answer, not the ids built locally.
    m_parts.trainingTeamPanel->SetTeam(sent.Data());
    m_parts.trainingFighterSelectDialog->Close();
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickTrespassing(std::int32_t eventId) {
    // Both caches are written before the scene change starts, so the next screen finds them
    // filled.
    Root().App()->TrespassingFightCache().SaveTrainingList();
    Root().App()->TrespassingEventCache().SaveEventID(eventId);
    Platform::Task<void> change = ChangeScene(Type::TrespassingFight);
    co_await change;
}

Platform::Engine::OwnedTask<void> SceneManager::OnClickBanner(
    Data::Shared<Data::Training::EventBannerData> banner) {
    if (!banner) {
        co_return;
    }
    // The kind of event decides both which cache takes the event id and which screen opens. Any
    // other kind leaves the tap without effect.
    switch (banner->EventType()) {
        case BannerKind::ChallengerEvent: {
            Root().App()->TrespassingEventCache().SaveEventID(banner->EventID());
            Platform::Task<void> change = ChangeScene(Type::Event);
            co_await change;
            break;
        }
        case BannerKind::DropEvent: {
            Root().App()->ExchangeCache().SaveEventID(banner->EventID());
            Platform::Task<void> change = ChangeScene(Type::Exchange);
            co_await change;
            break;
        }
        default:
            break;
    }
}

}  // namespace VRDA::UI::Scene::Training::TRA001
