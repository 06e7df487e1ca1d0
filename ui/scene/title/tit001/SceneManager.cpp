#include "ui/scene/title/tit001/SceneManager.h"

#include <memory>
#include <utility>

#include "domain/algorithm/ramdom/RandomSource.h"
#include "infrastructure/api/ISystemApi.h"
#include "infrastructure/api/ITitleApi.h"
#include "infrastructure/api/IUserApi.h"
#include "infrastructure/data/title/TitleResourceData.h"
#include "platform/assets/PackageCache.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/dialog/ChildDialogs.h"
#include "ui/scene/common/dialog/SupportDialog.h"
#include "ui/scene/common/dialog/accountcooperation/AccountCooperationDialog.h"
#include "ui/scene/title/tit001/ui/AgreementDialog.h"
#include "ui/scene/title/tit001/ui/NameInputDialog.h"
#include "ui/scene/title/tit001/ui/TitleMainPanel.h"
#include "ui/scene/title/tit001/ui/TitleMenuDialog.h"
#include "ui/shell/cache/DownloadCache.h"
#include "ui/shell/cache/LoginBonusCache.h"
#include "ui/shell/cache/StoryCache.h"
#include "ui/shell/common/LoadingAnimation.h"
#include "ui/shell/common/OverlayCanvas.h"
#include "ui/shell/defines/TitleConstant.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/DownloadManager.h"
#include "ui/shell/project/PlayerManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/project/TutorialManager.h"

namespace VRDA::UI::Scene::Title::TIT001 {

namespace {

using Defines::SceneConstant;
using Defines::TitleConstant;
using Infrastructure::Response::Response;
using Infrastructure::Response::ResponseSimple;
using Platform::Task;
using Platform::Engine::OwnedTask;
using Platform::Engine::WeakRef;
using Project::SceneRoot;
using Scene::Common::Dialog::DoubleButtonDialog;
using Scene::Common::Dialog::SingleButtonDialog;

// The first main-story episode, which a new player and a pending tutorial go to.
constexpr std::int32_t FIRST_PART_ID = 1;
constexpr std::int32_t FIRST_CHAPTER_ID = 0;
constexpr std::int32_t FIRST_STORY_ID = 1;
constexpr const char* FIRST_STORY_RESOURCE_ID = "novel_sto_main_1_00_0001";

constexpr const char* CACHE_CLEAR_TITLE = "キャッシュクリア";
constexpr const char* CACHE_CLEAR_MESSAGE =
    "キャッシュデータを削除すると\n動作が軽くなることがあります。\n\nプレイ中のセーブデータは削除されません。"
    "\n\n"
    "削除後は再度データのダウンロードが発生します。\n通信状況に応じて時間がかかる場合があります。\n\n"
    "キャッシュデータを削除しますか？";
constexpr const char* CACHE_CLEAR_DONE_MESSAGE = "キャッシュデータの削除が\n完了しました。";
constexpr const char* FULL_WIDTH_OK = "ＯＫ";

SceneRoot& Root() {
    SceneRoot* root = SceneRoot::I();
    if (root == nullptr) {
        throw Platform::NullReferenceException("the title has no scene root");
    }
    return *root;
}

Api::GameApiManager& ApiManager() {
    Api::GameApiManager* api = Root().Api();
    if (api == nullptr) {
        throw Platform::NullReferenceException("the scene root has no API manager");
    }
    return *api;
}

Project::SoundManager* Sound() {
    SceneRoot* root = SceneRoot::I();
    return root != nullptr ? root->Sound() : nullptr;
}

// Loading animation and touch mask together: a busy title shows the one and blocks the other.
// Only the scene root is touched, which outlives the title.
void SetBusy(bool busy) {
    if (SceneRoot* root = SceneRoot::I()) {
        root->SetActiveLoadingAnime(busy);
        root->SetEnableTouch(!busy);
    }
}

void SetLoadingAlpha(bool visible) {
    SceneRoot* root = SceneRoot::I();
    if (root != nullptr && root->OverlayCanvas() != nullptr &&
        root->OverlayCanvas()->LoadingAnimation() != nullptr) {
        root->OverlayCanvas()->LoadingAnimation()->SetAlpha(visible);
    }
}

void SaveFirstStory() {
    Root().App()->StoryCache().SaveMainStory(FIRST_PART_ID, FIRST_CHAPTER_ID, FIRST_STORY_ID, false,
                                             FIRST_STORY_RESOURCE_ID, false);
}

Task<void> CloseDialog(WeakRef<Scene::Common::Dialog::DoubleButtonDialog> dialog) {
    if (auto* open = dialog.Get()) {
        open->Close();
    }
    return Platform::Tasks::CompletedTask();
}

// A check that has started a scene change answers false, and CheckMakeUser then hides the loading
// animation and enables touch. Once the change is through the title is gone, and its own steps
// with it, so the change does that itself, for the screen that follows.
Task<void> ChangeSceneThenIdle(Scene::SceneBase& title, SceneConstant::Type next) {
    Task<void> changing = title.ChangeScene(next);
    co_await changing;
    SetBusy(false);
}

}  // namespace

OwnedTask<bool> SceneManager::OnOpen() {
    if (Project::SoundManager* sound = Sound()) {
        sound->StopBgm();
    }
    Task<Response<std::string>> versioning = ApiManager().SystemApi().GetVersion();
    const Response<std::string> version = co_await versioning;
    if (!version.IsSuccess()) {
        co_return false;
    }
    // The id fails only where the save file cannot be read, and the error has said so. The title
    // opens all the same, without an id: its menu's data linking, which takes an account over, is
    // the player's way on from there.
    Task<Response<std::string>> identifying = ApiManager().UserApi().GetPlayerID();
    const Response<std::string> playerId = co_await identifying;
    if (m_parts.mainPanel) {
        m_parts.mainPanel->Init(version.Data(), playerId.IsSuccess() ? playerId.Data() : std::string());
    }
    RegisterMenuHandlers();
    if (m_parts.supportDialog) {
        m_parts.supportDialog->Initialize();
    }
    co_return true;
}

OwnedTask<void> SceneManager::OnStart() {
    Task<void> loading = LoadResource();
    co_await loading;
    SceneRoot& root = Root();
    root.SetActiveLoadingAnime(false);
    root.SetEnableTouch(true);
    Task<void> opening = root.OpenTransition();
    co_await opening;
    if (!m_parts.mainPanel) {
        co_return;
    }
    Task<void> showing = m_parts.mainPanel->Show();
    co_await showing;
    m_parts.mainPanel->StartTapAnimation();
}

OwnedTask<void> SceneManager::OnClose() {
    Task<void> closing = Root().CloseTransition();
    co_await closing;
    Root().SetActiveLoadingAnime(true);
}

OwnedTask<void> SceneManager::LoadResource() {
    Task<Response<std::shared_ptr<const Infrastructure::Data::Title::TitleResourceData>>> listing =
        ApiManager().TitleApi().GetTitleResourceList();
    const auto resources = co_await listing;
    // The facade answers fixed values and never fails; without data the built-in ones stand in.
    std::string bgId(TitleConstant::DEFAULT_BG_NAME);
    std::string bgmId(TitleConstant::DEFAULT_BGM_NAME);
    m_titleVoices.assign(TitleConstant::DEFAULT_TITLE_CALL_VOICE_NAMES.begin(),
                         TitleConstant::DEFAULT_TITLE_CALL_VOICE_NAMES.end());
    if (const auto& data = resources.Data()) {
        bgId = data->TitleBgResourceId();
        bgmId = data->BgmResourceId();
        m_titleVoices = data->TitleCallVoiceResourceIdList();
    }
    Project::AssetLoader* asset = Root().Asset();
    if (asset == nullptr) {
        throw Platform::NullReferenceException("the scene root has no asset loader");
    }
    // Every call is in the cache before the first tap, so a tap plays its voice at once.
    std::vector<Task<std::shared_ptr<Project::AudioClip>>> voices;
    voices.reserve(m_titleVoices.size());
    for (const std::string& id : m_titleVoices) {
        voices.push_back(asset->LoadTitleCallVoice(id));
    }
    Task<std::shared_ptr<Project::Sprite>> bg = asset->LoadTitleBg(bgId);
    Task<std::shared_ptr<Project::AudioClip>> bgm = asset->LoadTitleBgm(bgmId);
    Task<void> both = Platform::Tasks::WhenAll(bg, bgm);
    co_await both;
    Task<std::vector<std::shared_ptr<Project::AudioClip>>> allVoices =
        Platform::Tasks::WhenAll(std::move(voices));
    co_await allVoices;
    if (m_parts.bgImage) {
        m_parts.bgImage->SetSprite(bg.Result());
    }
    if (Project::SoundManager* sound = Sound()) {
        sound->PlayBgm(bgm.Result(), true);
    }
}

Platform::Engine::Routine SceneManager::TitleCall() {
    isTitleCallEnd = false;
    const auto count = static_cast<std::int32_t>(m_titleVoices.size());
    const std::int32_t index = Domain::Algorithm::Ramdom::RandomSource::Instance().Next(0, count);
    Project::SoundManager* sound = Sound();
    if (sound != nullptr) {
        std::shared_ptr<Project::AudioClip> clip;
        if (index >= 0 && index < count) {
            clip = Root().Asset()->GetAudioClipFromCache(m_titleVoices[static_cast<std::size_t>(index)]);
        }
        if (clip) {
            sound->PlayVoice(clip, false);
        } else {
            // A missing call still ends the one before it, as a played one would.
            sound->StopVoice();
        }
    }
    SetLoadingAlpha(false);
    co_yield Platform::Engine::Wait::While([] {
        const Project::SoundManager* playing = Sound();
        return playing != nullptr && playing->IsPlayingVoice();
    });
    if (Project::SoundManager* after = Sound()) {
        after->SetBgmVolumeScale(1);
    }
    SetLoadingAlpha(true);
    isTitleCallEnd = true;
}

OwnedTask<void> SceneManager::TouchScreen() {
    Root().SetEnableTouch(false);
    if (Project::SoundManager* sound = Sound()) {
        sound->SetBgmVolumeScale(TitleConstant::TITLE_CALL_BGM_SCALE);
    }
    // Every tap plays a new call: the one still playing is cut off.
    if (m_titleCall.IsRunning()) {
        m_titleCall.Stop();
    }
    m_titleCall = StartCoroutine(TitleCall());
    Task<void> deciding = CheckMakeUser();
    co_await deciding;
}

OwnedTask<void> SceneManager::CheckMakeUser() {
    SetBusy(true);
    Task<Response<bool>> asking = ApiManager().UserApi().ExistsUser();
    const Response<bool> exists = co_await asking;
    if (!exists.IsSuccess()) {
        SetBusy(false);
        co_return;
    }
    if (exists.Data()) {
        Task<bool> loggingIn = CheckUserLogin();
        const bool wentOn = co_await loggingIn;
        if (!wentOn) {
            SetBusy(false);
        }
        co_return;
    }
    Root().SetActiveLoadingAnime(false);
    Task<void> waiting = WaitTitleCallEnd();
    co_await waiting;
    Root().SetEnableTouch(true);
    if (m_parts.nameInputDialog) {
        m_parts.nameInputDialog->RegisterEntrySuccessCallBack(
            [this](bool isSuccess) { return OnEntryResult(isSuccess); });
    }
    if (m_parts.agreementDialog) {
        m_parts.agreementDialog->RegisterClickRightButtonCallback([this] { return OpenNameInput(); });
        m_parts.agreementDialog->Open();
    }
}

Task<void> SceneManager::OpenNameInput() {
    m_parts.agreementDialog->Close();
    if (m_parts.nameInputDialog) {
        m_parts.nameInputDialog->Initialize();
        m_parts.nameInputDialog->Open();
    }
    return Platform::Tasks::CompletedTask();
}

OwnedTask<void> SceneManager::OnEntryResult(bool isSuccess) {
    // A failure keeps the dialog open with its texts; the error has been shown already.
    if (!isSuccess) {
        co_return;
    }
    if (m_parts.nameInputDialog) {
        m_parts.nameInputDialog->Close();
    }
    Root().SetActiveLoadingAnime(true);
    // The id line was written at the open step, before this device had a user; a player who goes
    // on as one who logs in may stay on the title, through the download's confirmation or after
    // declining it, and reads the new id there.
    Task<void> identifying = ShowPlayerId();
    co_await identifying;
    // A new player's tutorial is pending, and the first episode plays it from the built-in
    // resources. A server may have it read already; the episode would then need the game data no
    // new device holds, so that player goes on as one who logs in: the download, then home.
    Project::TutorialManager* tutorial = Root().Tutorial();
    if (tutorial == nullptr) {
        throw Platform::NullReferenceException("the scene root has no tutorial manager");
    }
    Task<Response<bool>> asking = tutorial->IsTutorial();
    const Response<bool> pending = co_await asking;
    if (!pending.IsSuccess()) {
        SetBusy(false);
        co_return;
    }
    if (!pending.Data()) {
        Task<bool> loggingIn = CheckUserLogin();
        if (!co_await loggingIn) {
            SetBusy(false);
        }
        co_return;
    }
    SaveFirstStory();
    Task<void> changing = ChangeScene(SceneConstant::Type::Novel);
    co_await changing;
}

OwnedTask<bool> SceneManager::CheckUserLogin() {
    SetBusy(true);
    Task<ResponseSimple> loggingIn = ApiManager().UserApi().Login();
    const ResponseSimple login = co_await loggingIn;
    if (!login.IsSuccess()) {
        SetBusy(false);
        co_return false;
    }
    if (Project::PlayerManager* player = Root().Player()) {
        player->Login();
    }
    Task<bool> tutorial = CheckTutorial();
    if (!co_await tutorial) {
        co_return false;
    }
    Task<bool> download = CheckDownload();
    if (!co_await download) {
        co_return false;
    }
    Task<Response<Infrastructure::Data::List<Infrastructure::Data::User::LoginBonusData>>> fetching =
        ApiManager().UserApi().GetLoginBonus();
    const auto bonuses = co_await fetching;
    if (!bonuses.IsSuccess()) {
        co_return false;
    }
    const bool hasBonus = !bonuses.Data().empty();
    if (hasBonus) {
        Root().App()->LoginBonusCache().SaveLoginBonus(bonuses.Data());
    }
    Task<void> waiting = WaitTitleCallEnd();
    co_await waiting;
    Task<void> changing =
        ChangeScene(hasBonus ? SceneConstant::Type::LoginBonus : SceneConstant::Type::MyPage);
    co_await changing;
    co_return true;
}

OwnedTask<bool> SceneManager::CheckTutorial() {
    Project::TutorialManager* tutorial = Root().Tutorial();
    if (tutorial == nullptr) {
        throw Platform::NullReferenceException("the scene root has no tutorial manager");
    }
    Task<Response<bool>> asking = tutorial->IsTutorial();
    const Response<bool> pending = co_await asking;
    if (!pending.IsSuccess()) {
        SetBusy(false);
        co_return false;
    }
    if (!pending.Data()) {
        co_return true;
    }
    SaveFirstStory();
    Task<void> waiting = WaitTitleCallEnd();
    co_await waiting;
    Task<void> changing = ChangeSceneThenIdle(*this, SceneConstant::Type::Novel);
    co_await changing;
    co_return false;
}

OwnedTask<bool> SceneManager::CheckDownload() {
    Project::DownloadManager* download = Root().Download();
    if (download == nullptr) {
        throw Platform::NullReferenceException("the scene root has no download manager");
    }
    Task<std::optional<Project::DownloadInfo>> confirming = download->ConfirmDownloadGameAsset();
    const std::optional<Project::DownloadInfo> info = co_await confirming;
    if (!info) {
        SetBusy(false);
        co_return false;
    }
    if (info->IsDownload()) {
        Root().App()->DownloadCache().SaveDownloadInfo(std::make_shared<const Project::DownloadInfo>(*info));
        Task<void> waiting = WaitTitleCallEnd();
        co_await waiting;
        Task<void> changing = ChangeSceneThenIdle(*this, SceneConstant::Type::Download);
        co_await changing;
        co_return false;
    }
    if (info->FileCount() == 0) {
        co_return true;
    }
    // Declined: the next tap runs the whole decision again, the login included.
    SetBusy(false);
    co_return false;
}

OwnedTask<void> SceneManager::WaitTitleCallEnd() {
    // Named before it is awaited: g++ 12 destroys a capturing lambda inside a co_await twice.
    Platform::Engine::FrameWait ended = Platform::Engine::WaitUntil([this] { return isTitleCallEnd; });
    co_await ended;
}

void SceneManager::RegisterMenuHandlers() {
    if (m_parts.mainPanel) {
        m_parts.mainPanel->RegisterClickMenuButtonCallback([this] {
            if (m_parts.titleMenuDialog) {
                m_parts.titleMenuDialog->Open();
            }
            return Platform::Tasks::CompletedTask();
        });
    }
    UI::TitleMenuDialog* menu = m_parts.titleMenuDialog;
    if (!menu) {
        return;
    }
    menu->RegisterClickSupportButtonCallback([this] {
        if (m_parts.supportDialog) {
            m_parts.supportDialog->Open();
        }
        return Platform::Tasks::CompletedTask();
    });
    menu->RegisterClickAccountButtonCallback([this] { return OpenAccountCooperation(); });
    menu->RegisterClickCacheClearButtonCallback([this] {
        OpenCacheClear();
        return Platform::Tasks::CompletedTask();
    });
}

OwnedTask<void> SceneManager::OpenAccountCooperation() {
    if (m_parts.accountCooperationDialogTemplate.empty() || m_parts.dialogTransform == nullptr) {
        co_return;
    }
    // Before login: the mode in which an existing account is taken over to this device.
    auto& dialog =
        Common::Dialog::InstantiateChildDialog<Common::Dialog::AccountCooperation::AccountCooperationDialog>(
            m_parts.accountCooperationDialogTemplate, *m_parts.dialogTransform);
    // A take-over replaces the saved account: the title then names the account its tap logs in with.
    // It also replaced the save record, settings and all: the settings the shell loaded at start
    // (another account's, or none when the old record could not be read) give way to the stored
    // ones, or the settings dialog would show them and its close would store them over the new record.
    const WeakRef<SceneManager> self(this);
    dialog.RegisterTakeOverCallback([self] {
        if (!self.IsDestroyed()) {
            (void)self->ShowPlayerId();
            if (Project::AppData* app = Root().App()) {
                (void)app->LoadSettingData();
            }
        }
    });
    Task<void> opening = dialog.Initialize(true);
    co_await opening;
}

OwnedTask<void> SceneManager::ShowPlayerId() {
    Task<Response<std::string>> identifying = ApiManager().UserApi().GetPlayerID();
    const Response<std::string> playerId = co_await identifying;
    if (playerId.IsSuccess() && m_parts.mainPanel) {
        m_parts.mainPanel->SetPlayerId(playerId.Data());
    }
}

void SceneManager::OpenCacheClear() {
    Project::DialogManager* dialogs = Root().Dialog();
    if (dialogs == nullptr) {
        return;
    }
    DoubleButtonDialog* confirm =
        dialogs->CreateDoubleButtonDialog(Project::DialogManager::SizeType::Large, m_parts.dialogTransform);
    if (confirm == nullptr) {
        return;
    }
    confirm->SetTitle(CACHE_CLEAR_TITLE);
    confirm->SetMessage(CACHE_CLEAR_MESSAGE);
    confirm->SetLeftButtonText("キャンセル");
    confirm->SetRightButtonText(FULL_WIDTH_OK);
    const WeakRef<DoubleButtonDialog> weakConfirm(confirm);
    confirm->RegisterClickLeftButtonCallback([weakConfirm] { return CloseDialog(weakConfirm); });
    const WeakRef<SceneManager> self(this);
    confirm->RegisterClickRightButtonCallback([self, weakConfirm] {
        return self.IsDestroyed() ? Platform::Tasks::CompletedTask() : self->RunCacheClear(weakConfirm);
    });
    confirm->Open();
}

OwnedTask<void> SceneManager::RunCacheClear(WeakRef<DoubleButtonDialog> confirm) {
    SetBusy(true);
    // Only the package cache's own folder: the save file and the databases lie elsewhere, and the
    // facade refuses any other folder.
    Task<ResponseSimple> clearing =
        ApiManager().SystemApi().ClearCache(Platform::Assets::PackageCache::DefaultFolder().string());
    const ResponseSimple cleared = co_await clearing;
    SetBusy(false);
    // A failure leaves the confirmation open: the error has been shown, and the player may try again.
    if (!cleared.IsSuccess()) {
        co_return;
    }
    Project::DialogManager* dialogs = Root().Dialog();
    SingleButtonDialog* done = dialogs != nullptr
                                   ? dialogs->CreateSingleButtonDialog(
                                         Project::DialogManager::SizeType::Small, m_parts.dialogTransform)
                                   : nullptr;
    if (done == nullptr) {
        co_return;
    }
    done->SetTitle(CACHE_CLEAR_TITLE);
    done->SetMessage(CACHE_CLEAR_DONE_MESSAGE);
    done->SetButtonText(FULL_WIDTH_OK);
    const WeakRef<SingleButtonDialog> weakDone(done);
    done->RegisterClickButtonCallback([confirm, weakDone] {
        if (auto* open = confirm.Get()) {
            open->Close();
        }
        if (auto* open = weakDone.Get()) {
            open->Close();
        }
        return Platform::Tasks::CompletedTask();
    });
    done->Open();
}

}  // namespace VRDA::UI::Scene::Title::TIT001
