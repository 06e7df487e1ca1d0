/*
 * Runs the training battle scene from loading to leaving. Open takes the run's id and start data
 * from the training cache, resumes the run on the server if asked, and prepares the panel and
 * dialogs; OnStart then connects the callbacks and reveals the scene. The ways out are the top
 * screen, the result and the intruder fight, and each makes its server call first and changes
 * scene only if that succeeds. They all rely on m_trainingId as set by Open, so Open must come
 * before any of them.
 */
#include "ui/scene/training/tra002/SceneManager.h"

#include <string>
#include <utility>

#include "infrastructure/api/ITrainingApi.h"
#include "platform/assets/Sprite.h"
#include "platform/core/AppSettings.h"
#include "platform/core/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/training/tra002/ui/TrainingMainPanel.h"
#include "ui/shell/cache/TrainingCache.h"
#include "ui/shell/cache/TrespassingEventCache.h"
#include "ui/shell/cache/TrespassingFightCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TripleButtonDialog.h"

namespace VRDA::UI::Scene::Training::TRA002 {
namespace {

using Type = Defines::SceneConstant::Type;

// The scene root is used without a check, so it must exist before any method here runs.
Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

Infrastructure::Api::ITrainingApi& Api() {
    return Root().Api()->TrainingApi();
}

}  // namespace

// Until the panel has been initialised its own speed setting means nothing, so the value loaded
// from the server is used. When Open goes straight to the result, that loaded value is therefore
// saved back unchanged.
bool SceneManager::SpeedFlag() const {
    return m_isPanelReady && m_parts.trainingMainPanel ? m_parts.trainingMainPanel->IsSpeedUp()
                                                       : m_loadedSpeedUp;
}

// True means the scene is ready to be shown. Open also returns false for a run that is already
// finished, and m_isOpened tells that case from a failed load, which alone brings up the dialog.
Platform::Engine::OwnedTask<bool> SceneManager::OnOpen() {
    Platform::Engine::OwnedTask<bool> opening = Open();
    if (co_await opening)
        co_return true;
    if (m_isOpened)
        co_return false;  // gone to the result already
    // Without it the player would be left behind the loading cover with nothing to tap.
    Platform::Task<Common::StalledScreenDialog::Choice> ask =
        Common::StalledScreenDialog::Open(*this, Type::TrainingMain, Type::TrainingTop);
    // The choice is not read here; whichever it is, this opening ends with false.
    co_await ask;
    co_return false;
}

Platform::Engine::OwnedTask<bool> SceneManager::Open() {
    Project::SceneRoot& root = Root();
    if (m_parts.debugResultButton)
        m_parts.debugResultButton->SetActive(
            Platform::Settings::Instance().Get(Platform::AppSettings::DEVELOPMENT_ENABLED));
    Cache::TrainingCache& cache = root.App()->TrainingCache();
    m_trainingId = cache.TrainingID();
    m_startData = cache.StartData();
    // Read together with the id and start data before ClearTraining below, and needed again later
    // for the panel's Init.
    const bool isResume = cache.IsResume();
    auto loading = Api().Load();
    const auto loaded = co_await loading;
    if (!loaded.IsSuccess())
        co_return false;
    m_loadedSpeedUp = loaded.Data();
    // On a resume the state returned by the server replaces the start data taken from the cache.
    if (isResume) {
        auto resuming = Api().ResumeTraining(m_trainingId);
        const auto resumed = co_await resuming;
        if (!resumed.IsSuccess())
            co_return false;
        m_startData = resumed.Data();
    }
    // Cleared only after the load and any resume have succeeded, so both failure returns above
    // leave the cached entry in place.
    cache.ClearTraining();
    // With no data or no enemy left there is nothing to fight: 0 remaining goes to the result, 1
    // still opens the battle.
    if (!m_startData || m_startData->RemainEnemyNum() <= 0) {
        // Set before the scene change, so that OnOpen does not take the false below for a failure.
        m_isOpened = true;
        Platform::Engine::OwnedTask<void> result = ChangeResultScene();
        co_await result;
        co_return false;
    }
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> background =
        root.Asset()->LoadTrainingBackground(m_startData->BgImageResourceID());
    std::shared_ptr<Platform::Assets::Sprite> bg = co_await background;
    if (m_parts.bgImage)
        m_parts.bgImage->SetSprite(bg);
    // A missing background counts as a failed opening, and OnOpen then shows its dialog.
    if (!bg)
        co_return false;
    if (m_parts.trainingMainPanel) {
        Platform::Engine::OwnedTask<void> init =
            m_parts.trainingMainPanel->Init(m_startData, m_trainingId, isResume, m_loadedSpeedUp);
        co_await init;
        // From here on SpeedFlag asks the panel, which by now has received the loaded speed and
        // may change it.
        m_isPanelReady = true;
    }
    if (auto* pause = m_parts.trainingPauseDialog) {
        pause->SetTitle(PAUSE_TITLE);
        pause->SetLeftButtonText(RETIRE_BUTTON_TEXT);
        pause->SetCenterButtonText(SUSPEND_BUTTON_TEXT);
        pause->SetRightButtonText(RESUME_BUTTON_TEXT);
    }
    if (auto* confirm = m_parts.retireConfirmDialog) {
        confirm->SetTitleActive(false);
        confirm->SetLeftButtonText(NO_BUTTON_TEXT);
        confirm->SetRightButtonText(YES_BUTTON_TEXT);
        confirm->SetMessage(RETIRE_MESSAGE);
    }
    co_return true;
}

// All callbacks are connected before the cover opens, so the first tap after the reveal already
// has a handler.
Platform::Engine::OwnedTask<void> SceneManager::OnStart() {
    Project::SceneRoot& root = Root();
    UI::TrainingMainPanel* panel = m_parts.trainingMainPanel;
    Common::Dialog::TripleButtonDialog* pause = m_parts.trainingPauseDialog;
    Common::Dialog::DoubleButtonDialog* confirm = m_parts.retireConfirmDialog;
    if (pause) {
        // The pause dialog is not closed here, so answering no in the confirm dialog leads back to
        // it. The dialog pointers are captured by value because they are locals of this method,
        // which ends long before the taps.
        pause->RegisterClickLeftButtonCallback([confirm] {
            if (confirm)
                confirm->Open();
            return Platform::Tasks::CompletedTask();
        });
        // OnSuspend returns an OwnedTask while the callback returns a Task, so the lambda names
        // its return type to get the conversion. OnResume already returns a Task and needs none.
        pause->RegisterClickCenterButtonCallback([this]() -> Platform::Task<void> { return OnSuspend(); });
        pause->RegisterClickRightButtonCallback([this] { return OnResume(); });
    }
    if (confirm) {
        confirm->RegisterClickLeftButtonCallback([confirm] {
            confirm->Close();
            return Platform::Tasks::CompletedTask();
        });
        confirm->RegisterClickRightButtonCallback([this]() -> Platform::Task<void> { return OnRetire(); });
    }
    if (panel) {
        panel->RegisterClickPauseButtonCallback([pause] {
            if (pause)
                pause->Open();
            return Platform::Tasks::CompletedTask();
        });
        panel->RegisterCompleteCallback([this]() -> Platform::Task<void> { return ChangeResultScene(); });
        panel->RegisterTrespassingFightCallback(
            [this]() -> Platform::Task<void> { return OnTrespassingFight(); });
    }
    // The loading animation goes off first, then the cover opens, and only then does the panel
    // start its show, which would otherwise play unseen behind the cover.
    root.SetActiveLoadingAnime(false);
    Platform::Task<void> reveal = root.OpenTransition();
    co_await reveal;
    if (panel) {
        Platform::Task<void> showing = panel->Show();
        co_await showing;
    }
    // The result is not checked, so the battle goes on even if the music does not start.
    Platform::Task<bool> music = root.Sound()->PlayBgmAsync(Project::SoundManager::BGM::Training, true);
    co_await music;
}

// Mirrors OnStart: the cover closes first, and the loading animation comes on once the scene is
// hidden.
Platform::Engine::OwnedTask<void> SceneManager::OnClose() {
    Project::SceneRoot& root = Root();
    Platform::Task<void> closing = root.CloseTransition();
    co_await closing;
    root.SetActiveLoadingAnime(true);
    root.Sound()->StopVoice();
}

// The one pause choice that lets the battle run on; suspending and retiring lead out of the scene
// instead.
Platform::Task<void> SceneManager::OnResume() {
    if (m_parts.trainingPauseDialog)
        m_parts.trainingPauseDialog->Close();
    if (m_parts.trainingMainPanel)
        m_parts.trainingMainPanel->UnPause();
    return Platform::Tasks::CompletedTask();
}

// The server must accept the suspension before the scene is left. If it refuses, the method ends
// here and the scene does not change.
Platform::Engine::OwnedTask<void> SceneManager::OnSuspend() {
    Root().SetActiveLoadingAnime(true);
    auto suspending = Api().SuspendTraining(m_trainingId);
    const auto suspended = co_await suspending;
    if (!suspended.IsSuccess())
        co_return;
    Root().SetActiveLoadingAnime(false);
    Platform::Engine::OwnedTask<void> leaving = OnReturnTop();
    co_await leaving;
}

// Takes the same steps as OnSuspend but gives the run up. It is reached through the confirm
// dialog, so the player has agreed twice by then.
Platform::Engine::OwnedTask<void> SceneManager::OnRetire() {
    Root().SetActiveLoadingAnime(true);
    auto retiring = Api().RetireTraining(m_trainingId);
    const auto retired = co_await retiring;
    if (!retired.IsSuccess())
        co_return;
    Root().SetActiveLoadingAnime(false);
    Platform::Engine::OwnedTask<void> leaving = OnReturnTop();
    co_await leaving;
}

// Shared last step of suspending and retiring. The speed setting is saved first, and a failed save
// keeps the scene from changing.
Platform::Engine::OwnedTask<void> SceneManager::OnReturnTop() {
    auto saving = Api().Save(SpeedFlag());
    const auto saved = co_await saving;
    if (!saved.IsSuccess())
        co_return;
    Platform::Task<void> change = ChangeScene(Type::TrainingTop);
    co_await change;
}

// Used by Open for a finished run, by the panel on completion and by the result button. The id and
// start data are put back into the cache because Open has cleared it.
Platform::Engine::OwnedTask<void> SceneManager::ChangeResultScene() {
    Root().App()->TrainingCache().SaveTraining(m_trainingId, m_startData);
    auto saving = Api().Save(SpeedFlag());
    const auto saved = co_await saving;
    if (!saved.IsSuccess())
        co_return;
    Platform::Task<void> change = ChangeScene(Type::TrainingResult);
    co_await change;
}

Platform::Task<void> SceneManager::OnClickResultButton() {
    return ChangeResultScene();
}

// Leaves for the intruder fight in a way that lets this run continue later: SaveResume keeps the
// id in the training cache, where Open looks for a run to resume, and the server is asked to
// suspend the same id.
Platform::Engine::OwnedTask<void> SceneManager::OnTrespassingFight() {
    Project::SceneRoot& root = Root();
    root.SetActiveLoadingAnime(true);
    root.App()->TrespassingFightCache().SaveTraining();
    root.App()->TrainingCache().SaveResume(m_trainingId);
    // An id of 0 stands for no event, and the event cache then keeps what it had.
    if (m_parts.trainingMainPanel && m_parts.trainingMainPanel->TrespassingEventID() != 0)
        root.App()->TrespassingEventCache().SaveEventID(m_parts.trainingMainPanel->TrespassingEventID());
    auto suspending = Api().SuspendTraining(m_trainingId);
    const auto suspended = co_await suspending;
    if (!suspended.IsSuccess())
        co_return;
    root.SetActiveLoadingAnime(false);
    Platform::Task<void> change = ChangeScene(Type::TrespassingFight);
    co_await change;
}

}  // namespace VRDA::UI::Scene::Training::TRA002
