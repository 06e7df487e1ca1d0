/*
 * Plays one novel episode from its script and settles its result. OnOpen creates the command
 * manager and dialogs, SetUp gathers voice data, the player's name, the script and its resources,
 * and PlayLoop runs the script row by row. EndEpisode then reports the finish, shows rewards and
 * unlocked stories, and leaves the scene. Menu callbacks act alongside the loop and reach it
 * through the command manager, the panels and the skip cancellation token. A failed set-up or a
 * script error ends in Stall instead.
 */
#include "ui/scene/story/sto006/SceneManager.h"

#include <exception>
#include <utility>
#include <vector>

#include "infrastructure/api/IStoryApi.h"
#include "infrastructure/api/IUserApi.h"
#include "infrastructure/data/story/ResultData.h"
#include "infrastructure/data/story/RewardData.h"
#include "infrastructure/data/user/ProfileData.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/common/StoryOpenDialog.h"
#include "ui/scene/story/sto006/data/NovelCommandManager.h"
#include "ui/scene/story/sto006/ui/DataPanel.h"
#include "ui/scene/story/sto006/ui/EmotionPanel.h"
#include "ui/scene/story/sto006/ui/FadePanel.h"
#include "ui/scene/story/sto006/ui/LongTapPanel.h"
#include "ui/scene/story/sto006/ui/MemoryPanel.h"
#include "ui/scene/story/sto006/ui/MenuPanel.h"
#include "ui/scene/story/sto006/ui/ScreenButtonPanel.h"
#include "ui/scene/story/sto006/ui/SpeechPanel.h"
#include "ui/scene/story/sto006/ui/StoryLogDialog.h"
#include "ui/scene/story/sto006/ui/UiContainer.h"
#include "ui/shell/cache/DownloadCache.h"
#include "ui/shell/cache/StoryCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/DownloadManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/project/TutorialManager.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Story::STO006 {

namespace {

using Defines::SceneConstant;
using Infrastructure::Data::Story::ResultData;
using Infrastructure::Data::Story::RewardData;
using Platform::Engine::OwnedTask;
using Platform::Engine::WeakRef;
using Project::SceneRoot;

// Throws rather than returning null, so callers can use the reference directly.
SceneRoot& Root() {
    SceneRoot* root = SceneRoot::I();
    if (root == nullptr) {
        throw Platform::InvalidOperationException("the novel screen needs the scene root");
    }
    return *root;
}

// For parts the screen cannot do without. The second argument completes the message, so it should
// be a bare noun such as "asset loader".
template <class T>
T& Required(T* part, const char* what) {
    if (part == nullptr) {
        throw Platform::InvalidOperationException(std::string("the novel screen needs the ") + what);
    }
    return *part;
}

// Sound is optional here: without a sound manager the action is skipped and the episode goes on.
void WithSound(const std::function<void(Project::SoundManager&)>& use) {
    if (Project::SoundManager* sound = Root().Sound()) {
        use(*sound);
    }
}

// The script reads and the preload work on the command manager and the data holders across their
// waits; these keep them alive for as long, whatever becomes of the screen meanwhile.
template <class T, class... Holders>
Platform::Task<T> Holding(Platform::Task<T> task, std::shared_ptr<Holders>... holders) {
    (static_cast<void>(holders), ...);
    // The holders are by-value parameters, so they sit in the coroutine's frame until the inner
    // task has finished. The two branches are needed because a void task has no value to return.
    if constexpr (std::is_void_v<T>) {
        co_await task;
    } else {
        co_return co_await task;
    }
}

}  // namespace

SceneManager::SceneManager() = default;
SceneManager::~SceneManager() = default;

// Reading and ending rewards are described by their crystals alone; the others take the title
// first and the crystals second. The argument order has to agree with the placeholders of each
// message.
std::string SceneManager::RewardMessage(const RewardData& reward) {
    using Type = RewardData::RewardType;
    switch (reward.Type()) {
        case Type::ReadNovel:
            return Platform::Text::Format::Composite(DIALOG_READ_REWARD_MESSAGE_READ_NOVEL, reward.Crystal());
        case Type::EndingClear:
            return Platform::Text::Format::Composite(DIALOG_READ_REWARD_MESSAGE_ENDING_CLEAR,
                                                     reward.Crystal());
        case Type::EpilogueClear:
            return Platform::Text::Format::Composite(DIALOG_READ_REWARD_MESSAGE_EPILOGUE_CLEAR,
                                                     reward.Title(), reward.Crystal());
        case Type::CardStoryClear:
            return Platform::Text::Format::Composite(DIALOG_READ_REWARD_MESSAGE_CARD_STORY_CLEAR,
                                                     reward.Title(), reward.Crystal());
        case Type::EventClear:
            return Platform::Text::Format::Composite(DIALOG_READ_REWARD_MESSAGE_EVENT_CLEAR, reward.Title(),
                                                     reward.Crystal());
        case Type::ChapterClear:
        default:
            // A type the table does not know still says what was received.
            return Platform::Text::Format::Composite(DIALOG_READ_REWARD_MESSAGE_CHAPTER_CLEAR, reward.Title(),
                                                     reward.Crystal());
    }
}

// Target of the label callback that PlayLoop passes to a command, through which the script can
// jump.
void SceneManager::ChangeCurrentIdFromLabelId(const std::string& label) {
    m_novelCommandManager->CurrentIdFromLabelId(label);
}

// Prepares what the later steps take for granted: the command manager, fresh cancellation sources,
// initialised panels and the dialogs. Touch stays blocked and the loading animation stays up when
// it returns; SetUp or Stall releases them.
OwnedTask<bool> SceneManager::OnOpen() {
    SceneRoot& root = Root();
    root.SetEnableTouch(false);
    root.SetActiveLoadingAnime(true);
    m_novelCommandManager = std::make_shared<Data::NovelCommandManager>();
    m_novelCommandManager->Init();
    // Two separate sources: the first interrupts running commands when the player skips, the
    // second belongs to the skip cover's fades.
    m_skipButtonCancellationTokenSource = Platform::CancellationTokenSource();
    m_skipFadeCancellationTokenSource = Platform::CancellationTokenSource();
    // The one check of the container. The methods that run later dereference it without testing.
    Required(m_uiContainer, "panel container").Init();
    // The scene's own dialogs, kept for every opening; they go with the scene.
    Project::DialogManager& dialogs = Required(root.Dialog(), "dialog manager");
    // Two dialogs, so the skip question and the finish retry each have their own texts and
    // callbacks.
    for (auto* slot : {&m_doubleButtonDialog, &m_retryDialog}) {
        Common::Dialog::DoubleButtonDialog* dialog =
            dialogs.CreateDoubleButtonDialog(Project::DialogManager::SizeType::Middle, &GetGameObject());
        // Closing must not destroy the dialog, because the same object is opened again later.
        dialog->SetEnableAutoDestroy(false);
        *slot = dialog;
    }
    Common::Dialog::SingleButtonDialog* single =
        dialogs.CreateSingleButtonDialog(Project::DialogManager::SizeType::Middle, &GetGameObject());
    single->SetEnableAutoDestroy(false);
    m_singleButtonDialog = single;
    // Optional: with no template the reference stays empty, and EndEpisode passes over the
    // unlocked stories.
    if (!m_storyOpenDialogTemplate.empty()) {
        Platform::Engine::GameObject* object =
            Platform::Engine::Templates::Instantiate(m_storyOpenDialogTemplate, &GetGameObject());
        // Kept inactive until there are unlocked stories to list.
        object->SetActive(false);
        m_storyOpenDialog = object->GetComponent<Common::StoryOpenDialog>();
    }
    co_return true;
}

// Runs the episode in three stages: set-up, playback, ending. The ending is outside the try block,
// so its exceptions are not taken for script errors.
OwnedTask<void> SceneManager::OnStart() {
    bool ready = false;
    try {
        Platform::Task<bool> setUp = SetUp();
        ready = co_await setUp;
        if (ready) {
            Platform::Task<void> loop = PlayLoop();
            co_await loop;
        }
    } catch (const Platform::OperationCanceledException&) {
        // Cancellation is rethrown before the general handler can see it; otherwise it would be
        // logged as a script error and raise the stall dialog.
        throw;
    } catch (const std::exception& error) {
        // A script error: the episode stops where it stood.
        Platform::Log::Error(std::string("ノベルの再生を中断しました。: ") + error.what());
        // Playback may have thrown after set-up returned true, so the flag is reset to send
        // control to Stall and not to EndEpisode.
        ready = false;
    }
    if (!ready) {
        Platform::Task<void> stall = Stall();
        co_await stall;
        co_return;
    }
    Platform::Task<void> end = EndEpisode();
    co_await end;
}

// Each step either succeeds or ends the set-up with false, which OnStart answers with Stall. The
// name is set before the script is read, the script is read before its resources are preloaded,
// and the screen is revealed last.
OwnedTask<bool> SceneManager::SetUp() {
    SceneRoot& root = Root();
    UI::UiContainer& ui = *m_uiContainer;
    // Shared exit for a failed step: gives touch back and supplies the false result. The loading
    // animation is left for Stall to lower.
    const auto stop = [&root] {
        root.SetEnableTouch(true);
        return false;
    };

    Platform::Task<Infrastructure::Response::Response<bool>> tutorialState =
        Required(root.Tutorial(), "tutorial manager").IsTutorial();
    const Infrastructure::Response::Response<bool> tutorial = co_await tutorialState;
    if (!tutorial.IsSuccess()) {
        co_return stop();
    }
    m_isTutorial = tutorial.Data();
    if (m_isTutorial) {
        // The tutorial plays from the built-in resources; the next scene change turns this off again.
        Required(root.Asset(), "asset loader").SetEnabledLocalLoad(true);
        ui.Data().PlayVoice();
    }

    Project::AppData& app = Required(root.App(), "app data");
    const Cache::StoryCache& cache = app.StoryCache();
    // Full voice needs its data on the device first. No download info stops the set-up, info that
    // asks for a download runs it, and otherwise voice is switched on straight away.
    if (cache.IsPlayVoice()) {
        Project::DownloadManager& downloads = Required(root.Download(), "download manager");
        Platform::Task<std::optional<Project::DownloadInfo>> asking =
            downloads.GetStoryVoiceDownloadInfo(cache.StoryID());
        const std::optional<Project::DownloadInfo> info = co_await asking;
        if (!info) {
            co_return stop();
        }
        if (info->IsDownload()) {
            // The loading animation is taken down while the voice download runs and raised again
            // for the remaining steps.
            root.SetActiveLoadingAnime(false);
            Platform::Task<bool> download = downloads.DownloadStoryVoice(cache.StoryID(), *info);
            const bool downloaded = co_await download;
            if (!downloaded) {
                co_return stop();
            }
            root.SetActiveLoadingAnime(true);
        }
        app.DownloadCache().Clear();
        ui.Data().PlayVoice();
    }
    // Part voice is a separate flag and goes through no download here.
    if (cache.IsPlayPartVoice()) {
        ui.Data().PlayVoice();
    }

    // Wired before the transition opens, so the menu is ready when the player can first touch it.
    RegisterMenuCallbacks();

    Platform::Task<Infrastructure::Response::Response<
        Infrastructure::Data::Shared<Infrastructure::Data::User::ProfileData>>>
        profileAsk = Required(root.Api(), "API manager").UserApi().GetProfile();
    const auto profile = co_await profileAsk;
    // A successful response without a profile is treated like a failure, as the names below are
    // read from it.
    if (!profile.IsSuccess() || profile.Data() == nullptr) {
        co_return stop();
    }
    // Both the script side and the panel data receive the name, and they must agree.
    m_novelCommandManager->SetName(profile.Data()->FirstName(), profile.Data()->LastName());
    ui.Data().SetName(profile.Data()->FirstName(), profile.Data()->LastName());

    Platform::Task<void> emotion = ui.Emotion().LoadEmotion();
    co_await emotion;
    // Shared ownership is taken so that Holding can keep the two panels alive while the tasks
    // below work on them.
    const std::shared_ptr<UI::DataPanel> data = ui.SharedData();
    const std::shared_ptr<UI::MemoryPanel> memory = ui.SharedMemory();
    Platform::Task<bool> define = Holding(data->LoadCharacterDefine(), data);
    if (!co_await define) {
        co_return stop();
    }
    Platform::Task<std::shared_ptr<Platform::Assets::TextAsset>> scriptFile =
        Holding(m_novelCommandManager->GetNovelFileName(cache), m_novelCommandManager);
    const std::shared_ptr<Platform::Assets::TextAsset> script = co_await scriptFile;
    // The resource id goes into the log to show which script was missing.
    if (!script) {
        Platform::Log::Error("ノベルファイルの取得に失敗しました。: " + cache.NovelScriptResourceID());
        co_return stop();
    }
    Platform::Task<void> reading =
        Holding(m_novelCommandManager->LoadNovelCommands(script), m_novelCommandManager);
    co_await reading;
    // The preload receives plain references to both panels, so all three objects are handed to
    // Holding as well.
    Platform::Task<bool> preload = Holding(m_novelCommandManager->LoadNovelResource(*data, *memory),
                                           m_novelCommandManager, data, memory);
    if (!co_await preload) {
        co_return stop();
    }

    // Silences what was playing on arrival, so the script starts from quiet.
    WithSound([](Project::SoundManager& sound) {
        sound.StopVoice();
        sound.StopBgm();
    });
    // Tapping, the loading state and touch are settled before the transition, so the revealed
    // screen is ready for input.
    ui.LongTap().EnableTap();
    root.SetActiveLoadingAnime(false);
    root.SetEnableTouch(true);
    Platform::Task<void> opening = root.OpenTransition();
    co_await opening;
    co_return true;
}

// One pass per script row: pick the row, fix its default successor, wait out the hidden menu,
// finish a skip if due, run the command, then move on. It ends when the current id has no row. A
// menu callback can change the state at any wait, so the skip state is examined after the wait.
OwnedTask<void> SceneManager::PlayLoop() {
    Data::NovelCommandManager& manager = *m_novelCommandManager;
    UI::UiContainer& ui = *m_uiContainer;
    m_isPlaying = true;
    while (manager.HasCurrentIdData()) {
        // A skip ended by a command moves the current id first, so that the row read below is the
        // one at the skip target.
        if (manager.IsCommandEndSkip()) {
            manager.SetSkipId();
        }
        // A copy, so the command's data stays the same even if the current id moves while it runs.
        const Data::NovelCommand row = manager.GetCurrentData();
        // The default successor is set before the command runs, so it cannot overwrite a jump the
        // command makes through its label callback.
        manager.SetNextId(manager.CurrentIdIncrement());
        std::unique_ptr<Data::AbstractCommand> command = m_commandFactory.CreateCommand(row.Command());
        command->SetCommandInfo(row);
        UI::ScreenButtonPanel* screenButton = &ui.ScreenButton();
        // Named: g++ 12 destroys a capturing lambda twice inside a co_await expression.
        const std::function<bool()> condition = [screenButton] { return screenButton->IsHidden(); };
        // Holds playback while the player has the windows hidden; the command has been created but
        // has not started.
        Platform::Engine::FrameWait wait = Platform::Engine::WaitWhile(condition);
        co_await wait;
        // End of a skip. Sound and picture, muted and covered by OnSkipYes, are brought back
        // before the next command runs.
        if (manager.IsSkip() && manager.IsEndSkip()) {
            // A cancelled source stays cancelled, so without a new one the commands from here on
            // would be interrupted at once.
            m_skipButtonCancellationTokenSource = Platform::CancellationTokenSource();
            manager.EndSkip();
            WithSound([](Project::SoundManager& sound) {
                sound.SetBgmVolumeScale(DEFAULT_BGM_SCALE);
                sound.ResumeBgm();
            });
            // When a command ended the skip, the cover is not lifted here. In either case the flag
            // is cleared afterwards so it applies once.
            if (!manager.IsCommandEndSkip()) {
                Platform::Task<void> uncover =
                    ui.SkipFade().FadeIn(SKIP_FADE_TIME, m_skipFadeCancellationTokenSource.Token());
                co_await uncover;
            }
            manager.SetIsCommandEndSkip(false);
        }
        // The token is fetched for each command, so a source renewed above is the one this run
        // listens to.
        Platform::Task<void> run = command->Run(
            ui, [this](const std::string& label) { ChangeCurrentIdFromLabelId(label); },
            m_skipButtonCancellationTokenSource.Token());
        co_await run;
        manager.ChangeNextId();
    }
}

// Connects the menu to this scene. Skipping returns its own coroutine; the other handlers finish
// at once, so they are wrapped to return a completed task.
void SceneManager::RegisterMenuCallbacks() {
    UI::MenuPanel& menu = m_uiContainer->Menu();
    menu.RegisterSkipButtonCallback([this] { return OnSkip(); });
    menu.RegisterAutoButtonCallback([this] {
        OnAuto();
        return Platform::Tasks::CompletedTask();
    });
    menu.RegisterLogButtonCallback([this] {
        OnLog();
        return Platform::Tasks::CompletedTask();
    });
    // The log dialog is optional, and OnLog makes the same test.
    if (m_storyLogDialog != nullptr) {
        m_storyLogDialog->SetButtonText(LOG_CLOSE_BUTTON_TEXT);
    }
    menu.RegisterHiddenButtonCallback([this] {
        OnHidden();
        return Platform::Tasks::CompletedTask();
    });
}

// Asks before skipping. Automatic play and long taps are suspended while the question is open, and
// the answer handlers undo that as needed. Without a dialog it returns before changing anything.
OwnedTask<void> SceneManager::OnSkip() {
    UI::UiContainer& ui = *m_uiContainer;
    Common::Dialog::DoubleButtonDialog* dialog = m_doubleButtonDialog.Get();
    if (dialog == nullptr) {
        co_return;
    }
    // Read before automatic mode is switched off, since afterwards the earlier state would be
    // lost.
    const bool wasAuto = ui.Menu().IsAuto();
    ui.Menu().InactiveAutoMode();
    dialog->RegisterClickLeftButtonCallback([this, wasAuto] {
        OnSkipNo(wasAuto);
        return Platform::Tasks::CompletedTask();
    });
    dialog->RegisterClickRightButtonCallback([this, wasAuto] { return OnSkipYes(wasAuto); });
    ui.LongTap().DisableTap();
    dialog->SetTitle(SKIP_DIALOG_TITLE);
    dialog->SetTitleActive(true);
    dialog->SetLeftButtonText(SKIP_DIALOG_NO);
    dialog->SetRightButtonText(SKIP_DIALOG_YES);
    dialog->SetMessage(SKIP_DIALOG_MESSAGE);
    dialog->Open();
}

// Declining restores the state from before the question, with automatic mode resumed only if it
// was on.
void SceneManager::OnSkipNo(bool wasAuto) {
    if (Common::Dialog::DoubleButtonDialog* dialog = m_doubleButtonDialog.Get()) {
        dialog->Close();
    }
    m_uiContainer->LongTap().EnableTap();
    if (wasAuto) {
        m_uiContainer->Menu().ActiveAutoMode();
    }
}

// Accepting does not resume automatic mode, which is why the parameter has no name.
OwnedTask<void> SceneManager::OnSkipYes(bool) {
    UI::UiContainer& ui = *m_uiContainer;
    m_novelCommandManager->SkipId();
    // SkipId can leave the manager without a skip in progress; then there is nothing to cover or
    // cancel and the dialog just closes.
    if (m_novelCommandManager->IsSkip()) {
        // The cover goes up first, with a duration of 0, and only then is the running command
        // cancelled, so its abrupt end is not seen.
        Platform::Task<void> cover = ui.SkipFade().FadeOut(0, m_skipFadeCancellationTokenSource.Token());
        co_await cover;
        m_skipButtonCancellationTokenSource.Cancel();
        WithSound([](Project::SoundManager& sound) {
            // Muted and paused rather than stopped, so PlayLoop can resume the music when the skip
            // ends.
            sound.SetBgmVolumeScale(0);
            sound.PauseBgm();
            sound.StopVoice();
        });
    }
    if (Common::Dialog::DoubleButtonDialog* dialog = m_doubleButtonDialog.Get()) {
        dialog->Close();
    }
    ui.LongTap().EnableTap();
}

// Both speech windows get a cancel button because either may be the one on screen. Cancelling from
// one clears both, so neither keeps a stale button.
void SceneManager::OnAuto() {
    UI::UiContainer& ui = *m_uiContainer;
    ui.Menu().ActiveAutoMode();
    ui.Speech().ActiveAutoCancelButton();
    ui.StillSpeech().ActiveAutoCancelButton();
    ui.Menu().CloseMenu();
    const auto cancel = [this] {
        m_uiContainer->Menu().InactiveAutoMode();
        m_uiContainer->Speech().InactiveAutoCancelButton();
        m_uiContainer->StillSpeech().InactiveAutoCancelButton();
        return Platform::Tasks::CompletedTask();
    };
    ui.Speech().RegisterAutoCancelButtonCallback(cancel);
    ui.StillSpeech().RegisterAutoCancelButtonCallback(cancel);
}

// Opens the log with automatic mode and long taps suspended, remembering whether automatic mode
// was on. OnLogClose is the counterpart.
void SceneManager::OnLog() {
    UI::UiContainer& ui = *m_uiContainer;
    if (m_storyLogDialog == nullptr) {
        return;
    }
    const bool wasAuto = ui.Menu().IsAuto();
    ui.Menu().InactiveAutoMode();
    m_storyLogDialog->RegisterClickCloseButtonCallback([this, wasAuto] {
        OnLogClose(wasAuto);
        return Platform::Tasks::CompletedTask();
    });
    ui.LongTap().DisableTap();
    // Clips held from an earlier opening are dropped before the log is shown again.
    m_storyLogDialog->ClearVoiceAudioClips();
    m_storyLogDialog->Open();
    m_storyLogDialog->BottomPosition();
}

void SceneManager::OnLogClose(bool wasAuto) {
    // Voice is stopped before the log's clips are unloaded, so none is released while it is still
    // playing.
    WithSound([](Project::SoundManager& sound) { sound.StopVoice(); });
    m_storyLogDialog->UnloadVoiceAudioClips();
    m_storyLogDialog->Close();
    m_uiContainer->LongTap().EnableTap();
    if (wasAuto) {
        m_uiContainer->Menu().ActiveAutoMode();
    }
}

// Clears the screen for an unobstructed view and puts up the button that ends it. Window
// visibility has to be read before the hiding calls, or both flags would be false.
void SceneManager::OnHidden() {
    UI::UiContainer& ui = *m_uiContainer;
    const bool speechShown = ui.Speech().IsShowWindow();
    const bool stillSpeechShown = ui.StillSpeech().IsShowWindow();
    ui.Speech().HideWindow();
    ui.StillSpeech().HideWindow();
    ui.Menu().Inactive();
    ui.ScreenButton().RegisterMenuHiddenEndButtonCallback([this, speechShown, stillSpeechShown] {
        OnHiddenEnd(speechShown, stillSpeechShown);
        return Platform::Tasks::CompletedTask();
    });
    ui.LongTap().DisableTap();
    ui.ScreenButton().ActiveMenuHiddenEndButton();
}

// Brings back just the windows that were visible. With speechShown true and stillSpeechShown
// false, the ordinary speech window returns and the other stays hidden.
void SceneManager::OnHiddenEnd(bool speechShown, bool stillSpeechShown) {
    UI::UiContainer& ui = *m_uiContainer;
    if (speechShown) {
        ui.Speech().ShowWindow();
    }
    if (stillSpeechShown) {
        ui.StillSpeech().ShowWindow();
    }
    ui.Menu().Active();
    ui.ScreenButton().InactiveMenuHiddenEndButton();
    ui.LongTap().EnableTap();
}

// Waits until the dialog is inactive or gone. Call it after Open: a dialog that is not active yet
// counts as closed and the wait ends at once. The weak reference lets a dialog destroyed meanwhile
// end the wait too.
OwnedTask<void> SceneManager::WaitClosed(VRDA::UI::Common::DialogBase* dialog) {
    const WeakRef<VRDA::UI::Common::DialogBase> handle(dialog);
    // Named: g++ 12 destroys a capturing lambda twice inside a co_await expression.
    const std::function<bool()> condition = [handle] {
        const VRDA::UI::Common::DialogBase* shown = handle.Get();
        return shown != nullptr && shown->GetGameObject().ActiveSelf();
    };
    Platform::Engine::FrameWait wait = Platform::Engine::WaitWhile(condition);
    co_await wait;
}

// Order matters: the finish is reported first, since the rewards and unlocked stories come from
// its result, and the scene changes only after the dialogs are closed.
OwnedTask<void> SceneManager::EndEpisode() {
    SceneRoot& root = Root();
    root.SetActiveLoadingAnime(true);
    root.SetEnableTouch(false);
    Platform::Task<std::shared_ptr<const ResultData>> finishing = Finish();
    const std::shared_ptr<const ResultData> result = co_await finishing;
    // Finish has already dealt with the failure, by a scene change or by finding nothing to ask,
    // so nothing is left to do here.
    if (!result) {
        co_return;
    }
    // One dialog object serves the whole list. Each pass rewrites its texts and waits for it to
    // close, so three rewards appear as three dialogs in turn.
    for (const auto& reward : result->RewardDataList()) {
        Common::Dialog::SingleButtonDialog* dialog = m_singleButtonDialog.Get();
        // An empty entry or a lost dialog costs that message alone; the ending continues.
        if (dialog == nullptr || reward == nullptr) {
            continue;
        }
        dialog->SetTitle(REWARD_DIALOG_TITLE);
        dialog->SetTitleActive(true);
        dialog->SetButtonText(REWARD_DIALOG_BUTTON);
        // The callback stays registered after this pass, so it holds a weak reference and does
        // nothing once the dialog is gone.
        const WeakRef<Common::Dialog::SingleButtonDialog> handle(dialog);
        dialog->RegisterClickButtonCallback([handle] {
            if (Common::Dialog::SingleButtonDialog* shown = handle.Get()) {
                shown->Close();
            }
            return Platform::Tasks::CompletedTask();
        });
        dialog->SetMessage(RewardMessage(*reward));
        dialog->Open();
        // The loading state raised for the request is lifted only once a dialog is there to be
        // answered. With no dialogs it lasts until the scene change.
        root.SetActiveLoadingAnime(false);
        root.SetEnableTouch(true);
        Platform::Task<void> closed = WaitClosed(dialog);
        co_await closed;
    }
    // Shown once for the whole list of names, after the rewards.
    if (!result->UnlockStoryNameList().empty()) {
        if (Common::StoryOpenDialog* dialog = m_storyOpenDialog.Get()) {
            dialog->SetStory(result->UnlockStoryNameList());
            const WeakRef<Common::StoryOpenDialog> handle(dialog);
            dialog->RegisterClickButtonCallback([handle] {
                if (Common::StoryOpenDialog* shown = handle.Get()) {
                    shown->Close();
                }
                return Platform::Tasks::CompletedTask();
            });
            root.SetActiveLoadingAnime(false);
            root.SetEnableTouch(true);
            dialog->Open();
            Platform::Task<void> closed = WaitClosed(dialog);
            co_await closed;
        }
    }
    m_isFinished = true;
    // The dialogs may have released the screen, so it is blocked again for the way out.
    root.SetActiveLoadingAnime(true);
    root.SetEnableTouch(false);
    Cache::StoryCache& cache = Required(root.App(), "app data").StoryCache();
    if (m_isTutorial) {
        // After the tutorial no return scene is used, so the cache is emptied and the destination
        // depends on the download check.
        cache.Clear();
        root.SetActiveLoadingAnime(true);
        root.SetEnableTouch(false);
        Platform::Task<bool> checking = CheckDownload();
        const bool downloading = co_await checking;
        // True means CheckDownload has already changed to the download scene; a second change to
        // the title must not follow.
        if (!downloading) {
            Platform::Task<void> title = ChangeScene(SceneConstant::Type::Title);
            co_await title;
        }
        co_return;
    }
    // The scene to return to was stored in the cache, so it must still be intact here.
    Platform::Task<void> back = ChangeScene(cache.ReturnScene());
    co_await back;
}

// Sends the result until it is accepted or the player gives up. The same story id and choices are
// sent on each attempt. A null return tells EndEpisode that there is no result to show.
OwnedTask<std::shared_ptr<const ResultData>> SceneManager::Finish() {
    SceneRoot& root = Root();
    const Cache::StoryCache& cache = Required(root.App(), "app data").StoryCache();
    while (true) {
        Platform::Task<Infrastructure::Response::Response<std::shared_ptr<const ResultData>>> sending =
            Required(root.Api(), "API manager")
                .StoryApi()
                .FinishNovel(cache.StoryID(), m_uiContainer->Data().ChoiceDataList());
        const auto response = co_await sending;
        // Success without data counts as a failure, because the caller reads the rewards from it.
        if (response.IsSuccess() && response.Data() != nullptr) {
            co_return response.Data();
        }
        root.SetEnableTouch(true);
        // A failure whose policy is taking the player elsewhere leaves nothing to ask.
        if (root.IsChangeScene()) {
            co_return nullptr;
        }
        Platform::Task<std::optional<bool>> asking = AskFinishRetry();
        const std::optional<bool> retry = co_await asking;
        // Three outcomes: no answer ends quietly, false goes back to the return scene, and true
        // blocks the screen again and repeats the request.
        if (!retry) {
            co_return nullptr;
        }
        if (!*retry) {
            Platform::Task<void> back = ChangeScene(cache.ReturnScene());
            co_await back;
            co_return nullptr;
        }
        root.SetActiveLoadingAnime(true);
        root.SetEnableTouch(false);
    }
}

// Returns true for retry, false for going back, and no value when the dialog is missing or
// disappears without a press.
OwnedTask<std::optional<bool>> SceneManager::AskFinishRetry() {
    SceneRoot& root = Root();
    Common::Dialog::DoubleButtonDialog* dialog = m_retryDialog.Get();
    if (dialog == nullptr) {
        co_return std::nullopt;
    }
    root.SetActiveLoadingAnime(false);
    root.SetEnableTouch(true);
    // Shared with the button callbacks, which stay registered on the kept dialog after this
    // coroutine has ended.
    auto answer = std::make_shared<std::optional<bool>>();
    const WeakRef<Common::Dialog::DoubleButtonDialog> handle(dialog);
    // Builds the callback for one button: choose(false) for the left, choose(true) for the right.
    const auto choose = [answer, handle](bool retry) {
        return [answer, handle, retry] {
            // The first press decides. A second one, on either button, finds the answer set and
            // changes nothing.
            if (!answer->has_value()) {
                *answer = retry;
                if (Common::Dialog::DoubleButtonDialog* shown = handle.Get()) {
                    shown->Close();
                }
            }
            return Platform::Tasks::CompletedTask();
        };
    };
    dialog->SetTitleActive(false);
    dialog->SetMessage(FINISH_RETRY_MESSAGE);
    dialog->SetLeftButtonText(FINISH_BACK_BUTTON);
    dialog->SetRightButtonText(FINISH_RETRY_BUTTON);
    dialog->RegisterClickLeftButtonCallback(choose(false));
    dialog->RegisterClickRightButtonCallback(choose(true));
    dialog->Open();
    Platform::Task<void> closed = WaitClosed(dialog);
    co_await closed;
    co_return *answer;
}

// True only when the scene is being changed to the download. False covers both a missing answer
// and nothing to download, and the caller then goes to the title.
OwnedTask<bool> SceneManager::CheckDownload() {
    SceneRoot& root = Root();
    Platform::Task<std::optional<Project::DownloadInfo>> confirm =
        Required(root.Download(), "download manager").ConfirmDownloadGameAsset();
    const std::optional<Project::DownloadInfo> info = co_await confirm;
    if (!info) {
        // Without download info the screen is released.
        root.SetActiveLoadingAnime(false);
        root.SetEnableTouch(true);
        co_return false;
    }
    if (info->IsDownload()) {
        // Stored before the scene change, so the information is in the cache by the time the
        // download scene takes over.
        Required(root.App(), "app data")
            .DownloadCache()
            .SaveDownloadInfo(std::make_shared<const Project::DownloadInfo>(*info));
        Platform::Task<void> change = ChangeScene(SceneConstant::Type::Download);
        co_await change;
        co_return true;
    }
    co_return false;
}

// Last resort of OnStart. Loading and touch are reset first because the failure may have come at
// any step, and the dialog needs input.
OwnedTask<void> SceneManager::Stall() {
    Root().SetActiveLoadingAnime(false);
    Root().SetEnableTouch(true);
    // Until SetUp has learned the tutorial state the flag has not been set by it, so a failure in
    // that first request does not depend on its answer.
    const SceneConstant::Type away = m_isTutorial ? SceneConstant::Type::Title : SceneConstant::Type::MyPage;
    Platform::Task<Common::StalledScreenDialog::Choice> asking =
        Common::StalledScreenDialog::Open(*this, SceneConstant::Type::Novel, away);
    co_await asking;
}

// The loading animation goes up after the closing transition, and touch is handed back enabled.
OwnedTask<void> SceneManager::OnClose() {
    SceneRoot& root = Root();
    Platform::Task<void> transition = root.CloseTransition();
    co_await transition;
    root.SetActiveLoadingAnime(true);
    root.SetEnableTouch(true);
    WithSound([](Project::SoundManager& sound) {
        sound.StopVoice();
        sound.StopBgm();
        // The scene can be left during a skip, when the scale is 0; without this reset later music
        // would stay silent.
        sound.SetBgmVolumeScale(DEFAULT_BGM_SCALE);
    });
}

}  // namespace VRDA::UI::Scene::Story::STO006
