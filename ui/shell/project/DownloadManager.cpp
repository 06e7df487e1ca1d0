/*
 * Finds out how much a download would fetch, asks the player, and runs the transfer behind a
 * progress display. The confirm steps take the size from QuerySize and may then put up a dialog,
 * whose buttons write into a small shared state that the coroutine polls. The download steps build
 * a ProgressView and hand it, with the facade call to make, to RunDownload. Both halves repeat a
 * failed request for as long as the error policy answers true. They share no state: the caller
 * carries the DownloadInfo of the first half into the second.
 */
#include "ui/shell/project/DownloadManager.h"

#include <chrono>
#include <memory>

#include "infrastructure/api/IDownloadApi.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "ui/api/ApiLinks.h"
#include "ui/api/GameApiManager.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/RequiredParts.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/DownloadDialog.h"
#include "ui/shell/scene/common/dialog/TripleButtonDialog.h"
#include "ui/shell/scene/common/dialog/VoiceDownloadDialog.h"

namespace VRDA::UI::Project {

using Infrastructure::Progress::DownloadProgress;
using Infrastructure::Response::ResponseSimple;
using Scene::Common::Dialog::DoubleButtonDialog;
using Scene::Common::Dialog::DownloadDialog;
using Scene::Common::Dialog::TripleButtonDialog;
using Scene::Common::Dialog::VoiceDownloadDialog;

namespace {

using RequiredParts::Required;
using RequiredParts::Root;

// A successful download keeps its full bar on screen this long.
constexpr std::chrono::milliseconds FINISHED_BAR_WAIT{200};

struct ConfirmText {
    const char* title;
    const char* messageHead;
    const char* messageTail;
};

Infrastructure::Api::IDownloadApi& Facade() {
    return Required(Root().Api(), "API manager").DownloadApi();
}

// The player's answer to a confirmation: set by the buttons, polled once a frame.
struct Choice {
    bool finished = false;
    // Stays false unless the right button is pressed, so a dialog that goes away without an answer
    // reads as a no.
    bool yes = false;
    bool center = false;
};

}  // namespace

// Loops until the facade answers or the error policy declines a repeat. None means that the query
// failed; an answer with isRequired false is a success with nothing to fetch, and callers must
// keep the two apart. The id is read for StoryVoice and Music only.
Platform::Task<std::optional<DownloadManager::SizeAnswer>> DownloadManager::QuerySize(Kind kind,
                                                                                      std::int32_t id) {
    SceneRoot& root = Root();
    root.SetEnableTouch(false);
    while (true) {
        Infrastructure::Api::IDownloadApi::DownloadAnswer request;
        switch (kind) {
            case Kind::GameAsset:
                request = Facade().CheckGameAssetDownload();
                break;
            case Kind::StoryVoice:
                request = Facade().CheckStoryVoiceDownload(id);
                break;
            case Kind::Voice:
                request = Facade().CheckVoiceDownload();
                break;
            case Kind::Music:
                request = Facade().CheckMusicDownload(id);
                break;
        }
        const auto response = co_await request;
        // The game data check runs under the download screen's loading animation, which stays up
        // until the dialog or the error comes.
        if (kind != Kind::GameAsset)
            root.SetActiveLoadingAnime(false);
        // Given back before the result is looked at, so touch is on again by the time an error
        // dialog or the caller's question opens.
        root.SetEnableTouch(true);
        // A success that carries no data gives no size to work with and takes the failure path
        // below.
        if (response.IsSuccess() && response.Data()) {
            const auto& data = *response.Data();
            co_return SizeAnswer{data.IsRequiredDownload(), data.Size(), data.FileCount()};
        }
        if (kind == Kind::GameAsset)
            root.SetActiveLoadingAnime(false);
        Platform::Task<bool> policy = Api::ApiLinks::ErrorPolicy().ProcError(ResponseSimple(response));
        const bool repeat = co_await policy;
        if (!repeat)
            co_return std::nullopt;
    }
}

Platform::Task<std::optional<DownloadInfo>> DownloadManager::Confirm(Kind kind, std::int32_t id) {
    Platform::Task<std::optional<SizeAnswer>> query = QuerySize(kind, id);
    const std::optional<SizeAnswer> answer = co_await query;
    if (!answer)
        co_return std::nullopt;
    // The count of 0 marks this case. With 3 files required and a press on the left button the
    // result is false with 3, so a caller can tell a refusal from nothing to fetch.
    if (!answer->isRequired)
        co_return DownloadInfo(false, "", 0);
    const std::string size = Utility::StringUtility::GetFileSize(answer->size);
    // No question for a single story: true here says that the voices are required, not that the
    // player agreed. ConfirmDownloadFullVoice is where the player is asked about them.
    if (kind == Kind::StoryVoice)
        co_return DownloadInfo(true, size, answer->fileCount);
    if (kind == Kind::GameAsset)
        Root().SetActiveLoadingAnime(false);

    DialogManager& dialogs = Required(Root().Dialog(), "dialog manager");
    DoubleButtonDialog* dialog = nullptr;
    if (kind == Kind::Music) {
        dialog = dialogs.CreateDoubleButtonDialogToOverlay(DialogManager::SizeType::Middle);
        dialog->SetTitleActive(false);
        dialog->SetMessage("楽曲をダウンロードしますか？\n(" + size + ")");
    } else {
        dialog = dialogs.CreateToOverlay<DoubleButtonDialog>(m_prefabs.voiceDownloadConfirmationDialogPrefab);
        const bool game = kind == Kind::GameAsset;
        dialog->SetTitle(game ? "ダウンロード" : "ボイスダウンロード確認");
        dialog->SetMessage(std::string(game ? "ゲームデータ" : "全ボイスデータ") +
                           "のダウンロードを行います。\nよろしいですか？【約" + size + "】");
    }
    dialog->SetLeftButtonText("いいえ");
    dialog->SetRightButtonText("はい");
    // Held by both button callbacks and by the wait below, so it lives until the last of them lets
    // go.
    auto choice = std::make_shared<Choice>();
    dialog->RegisterClickLeftButtonCallback([choice, dialog]() {
        choice->finished = true;
        dialog->Close();
        return Platform::Tasks::CompletedTask();
    });
    dialog->RegisterClickRightButtonCallback([choice, dialog]() {
        choice->finished = true;
        choice->yes = true;
        dialog->Close();
        return Platform::Tasks::CompletedTask();
    });
    dialog->Open();
    // A question left unanswered when its screen went ends with it, declined.
    const Platform::Engine::WeakRef<DoubleButtonDialog> asked(dialog);
    // The second condition matters when the dialog is dismissed along with its screen: no button
    // can set finished any more, and without it this coroutine would never resume.
    Platform::Engine::FrameWait answered =
        Platform::Engine::WaitUntil([choice, asked] { return choice->finished || asked.IsDestroyed(); });
    co_await answered;
    co_return DownloadInfo(choice->yes, size, answer->fileCount);
}

Platform::Task<std::optional<DownloadInfo>> DownloadManager::ConfirmDownloadGameAsset() {
    return Confirm(Kind::GameAsset, 0);
}

Platform::Task<std::optional<DownloadInfo>> DownloadManager::GetStoryVoiceDownloadInfo(std::int32_t storyId) {
    return Confirm(Kind::StoryVoice, storyId);
}

Platform::Task<std::optional<DownloadInfo>> DownloadManager::ConfirmDownloadVoice() {
    return Confirm(Kind::Voice, 0);
}

Platform::Task<std::optional<DownloadInfo>> DownloadManager::ConfirmDownloadMusic(std::int32_t musicId) {
    return Confirm(Kind::Music, musicId);
}

// Has its own dialog instead of going through Confirm, because there are three answers and playing
// voices is told apart from going on. It downloads nothing: a choice for voices is only reported,
// and fetching them is left to the caller.
Platform::Task<std::optional<DownloadManager::PlayVoiceInfo>> DownloadManager::ConfirmDownloadFullVoice(
    std::int32_t storyId) {
    Platform::Task<std::optional<SizeAnswer>> query = QuerySize(Kind::StoryVoice, storyId);
    const std::optional<SizeAnswer> answer = co_await query;
    if (!answer)
        co_return std::nullopt;
    // The voices are on the device already: play with them, no question asked.
    if (!answer->isRequired)
        co_return PlayVoiceInfo{true, true};

    auto* dialog =
        Required(Root().Dialog(), "dialog manager")
            .CreateToOverlay<TripleButtonDialog>(m_prefabs.fullVoiceDownloadConfirmationDialogPrefab);
    dialog->SetTitle("ボイスダウンロード確認");
    dialog->SetMessage("フルボイスストーリーです。\nボイスを再生しますか？");
    dialog->SetLeftButtonText("閉じる");
    dialog->SetCenterButtonText("ボイスなし");
    dialog->SetRightButtonText("ボイスあり");
    // Starts as false and false, the same as the close button's answer, so a dialog that vanishes
    // unanswered needs no case of its own.
    auto result = std::make_shared<PlayVoiceInfo>();
    auto finished = std::make_shared<bool>(false);
    const auto press = [result, finished, dialog](bool playVoice, bool nextScene) {
        return [result, finished, dialog, playVoice, nextScene]() {
            *finished = true;
            result->IsPlayVoice = playVoice;
            result->IsNextScene = nextScene;
            dialog->Close();
            return Platform::Tasks::CompletedTask();
        };
    };
    // Left gives up the episode, center goes on without voices, right goes on with them.
    dialog->RegisterClickLeftButtonCallback(press(false, false));
    dialog->RegisterClickCenterButtonCallback(press(false, true));
    dialog->RegisterClickRightButtonCallback(press(true, true));
    dialog->Open();
    // Unanswered when its screen went: closed.
    const Platform::Engine::WeakRef<TripleButtonDialog> asked(dialog);
    Platform::Engine::FrameWait answered =
        Platform::Engine::WaitUntil([finished, asked] { return *finished || asked.IsDestroyed(); });
    co_await answered;
    co_return *result;
}

// Builds the window directly rather than through DialogManager, so EndDialogsOfLeftScreens does
// not know it and the view's remove has to destroy it. The template needs a DownloadDialog on its
// root object, because the download steps use the result at once.
DownloadDialog* DownloadManager::InstantiateProgressWindow(const std::string& prefab) {
    Platform::Engine::GameObject* root =
        Required(Root().OverlayCanvas(), "overlay canvas").DownloadDialogRoot();
    Platform::Engine::GameObject* object = Platform::Engine::Templates::Instantiate(prefab, root);
    object->GetTransform().SetLocalPosition({0, 0, 0});
    object->GetTransform().SetLocalScale({1, 1, 1});
    return object->GetComponent<DownloadDialog>();
}

DownloadDialog* DownloadManager::InstantiateDownloadSnsDialog() {
    return InstantiateProgressWindow(m_prefabs.downloadSnsDialogPrefab);
}

DownloadDialog* DownloadManager::InstantiateDownloadDialog() {
    return InstantiateProgressWindow(m_prefabs.downloadDialogPrefab);
}

// Both functions hold the bare pointer, so the window must exist until remove runs, and
// setProgress must not be called after that.
DownloadManager::ProgressView DownloadManager::WindowView(DownloadDialog* window) {
    return ProgressView{
        [window](float progress, std::int32_t fileNum, std::int32_t fileMax) {
            window->SetProgress(progress, fileNum, fileMax);
        },
        [window] { Platform::Engine::Destroy(&window->GetGameObject()); },
    };
}

// The parameters are taken by value because this is a coroutine: the download steps return its
// task at once, and their locals would be gone when it resumes. The view is removed once on either
// way out, after success or after a declined repeat.
Platform::Task<bool> DownloadManager::RunDownload(ProgressView view, Download download,
                                                  std::int32_t fileCount) {
    // Shared by the two callbacks: the second moves it on, the first reads it. With a fileCount of
    // 3, one file step and then a value of 0.4, the view gets 0.4, 1 and 3.
    auto counter = std::make_shared<std::int32_t>(0);
    DownloadProgress progress(
        [view, counter, fileCount](float value) { view.setProgress(value, *counter, fileCount); },
        [view, counter, fileCount] {
            ++*counter;
            // Each file fills the bar again from nothing.
            view.setProgress(0.0f, *counter, fileCount);
        });
    while (true) {
        // Passes a copy, so the same progress object can serve a repeat.
        Platform::Task<ResponseSimple> request = download(progress);
        const ResponseSimple response = co_await request;
        if (response.IsSuccess()) {
            co_await Platform::Engine::Delay(FINISHED_BAR_WAIT);
            view.remove();
            co_return true;
        }
        // The view stays up while the policy deals with the error, because a repeat goes on
        // drawing into it.
        Platform::Task<bool> policy = Api::ApiLinks::ErrorPolicy().ProcError(response);
        const bool repeat = co_await policy;
        if (!repeat) {
            view.remove();
            co_return false;
        }
    }
}

Platform::Task<bool> DownloadManager::DownloadGameAsset(DownloadInfo info) {
    DownloadDialog* window = InstantiateDownloadSnsDialog();
    window->Init(info.DownloadSize());
    return RunDownload(
        WindowView(window),
        [](DownloadProgress progress) { return Facade().DownloadGameAsset(std::move(progress)); },
        info.FileCount());
}

Platform::Task<bool> DownloadManager::DownloadStoryVoice(std::int32_t storyId, DownloadInfo info) {
    DownloadDialog* window = InstantiateDownloadDialog();
    window->Init(info.DownloadSize());
    // The id is copied into the lambda, which a repeat may call long after this function has
    // returned.
    return RunDownload(
        WindowView(window),
        [storyId](DownloadProgress progress) {
            return Facade().DownloadStoryVoice(storyId, std::move(progress));
        },
        info.FileCount());
}

Platform::Task<bool> DownloadManager::DownloadMusic(std::int32_t musicId, DownloadInfo info) {
    DownloadDialog* window = InstantiateDownloadDialog();
    window->Init(info.DownloadSize());
    return RunDownload(
        WindowView(window),
        [musicId](DownloadProgress progress) { return Facade().DownloadMusic(musicId, std::move(progress)); },
        info.FileCount());
}

// Differs from the other downloads in its dialog, which comes from DialogManager and so can be
// ended with its screen while the files are still coming. The view therefore holds a weak
// reference and checks it on each use.
Platform::Task<bool> DownloadManager::DownloadVoice(DownloadInfo info) {
    auto* dialog = Required(Root().Dialog(), "dialog manager")
                       .CreateToOverlay<VoiceDownloadDialog>(m_prefabs.voiceDownloadDialogPrefab);
    dialog->SetTitle("ボイスダウンロード");
    dialog->SetMessage("ボイスデータをダウンロード中です。\nしばらくお待ちください。");
    dialog->Open();
    // The download runs on when its screen goes, without the dialog that ended with the screen.
    const Platform::Engine::WeakRef<VoiceDownloadDialog> shown(dialog);
    ProgressView view{
        [shown](float progress, std::int32_t fileNum, std::int32_t fileMax) {
            if (VoiceDownloadDialog* still = shown.Get())
                still->SetProgress(progress, fileNum, fileMax);
        },
        [shown] {
            // Close is enough here, as a dialog from DialogManager destroys itself after closing;
            // WindowView has to destroy its window by hand.
            if (VoiceDownloadDialog* still = shown.Get())
                still->Close();
        },
    };
    return RunDownload(
        std::move(view),
        [](DownloadProgress progress) { return Facade().DownloadVoice(std::move(progress)); },
        info.FileCount());
}

}  // namespace VRDA::UI::Project
