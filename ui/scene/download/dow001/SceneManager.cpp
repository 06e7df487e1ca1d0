#include "ui/scene/download/dow001/SceneManager.h"

#include <utility>

#include "infrastructure/api/IFighterApi.h"
#include "infrastructure/api/IUserApi.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/download/dow001/ISnsPanelManager.h"
#include "ui/scene/download/dow001/ui/DownloadMainPanel.h"
#include "ui/shell/cache/DownloadCache.h"
#include "ui/shell/cache/LoginBonusCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/DownloadManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Scene::Download::DOW001 {

namespace {

using Defines::SceneConstant;
using Platform::Engine::OwnedTask;
using Platform::Engine::WeakRef;
using Project::SceneRoot;

SceneRoot& Root() {
    SceneRoot* root = SceneRoot::I();
    if (root == nullptr)
        throw Platform::InvalidOperationException("the download screen needs the scene root");
    return *root;
}

template <class T>
T& Required(T* manager, const char* what) {
    if (manager == nullptr)
        throw Platform::InvalidOperationException(std::string("the download screen needs the ") + what);
    return *manager;
}

Project::AppData& App() {
    return Required(Root().App(), "app data");
}

Infrastructure::Api::IUserApi& UserApi() {
    return Required(Root().Api(), "API manager").UserApi();
}

// Clears the download hand-over cache whatever the answer, and even when the error policy has
// left the screen meanwhile: the cache belongs to the app, so this is no step of the screen's.
Platform::Task<bool> DownloadThenClearCache(Project::DownloadManager& downloads, Project::DownloadInfo info) {
    Platform::Task<bool> download = downloads.DownloadGameAsset(std::move(info));
    const bool downloaded = co_await download;
    App().DownloadCache().Clear();
    co_return downloaded;
}

// One page a promotional voice.
constexpr std::size_t PROFILE_PAGES_MAX = 15;

// The player's answer to the retry dialog, set by its buttons.
struct Choice {
    bool answered = false;
    bool retry = false;
};

}  // namespace

SceneManager::SceneManager() = default;
SceneManager::~SceneManager() = default;

std::string SceneManager::RetryMessage(Step step) {
    switch (step) {
        case Step::Agreement:
            return "ゲームデータのダウンロードが済んでいません。";
        case Step::Download:
            return "ゲームデータのダウンロードに失敗しました。";
        case Step::Login:
            return "ログインに失敗しました。";
        case Step::LoginBonus:
            return "ログインボーナスの取得に失敗しました。";
    }
    throw Platform::ArgumentException("unknown download screen step");
}

OwnedTask<bool> SceneManager::OnOpen() {
    Root().SetActiveLoadingAnime(true);
    // The downloaded packages may be missing still: this screen's assets are the built-in ones.
    Required(Root().Asset(), "asset loader").SetEnabledLocalLoad(true);
    if (m_snsPanelManager != nullptr) {
        Platform::Task<void> open = m_snsPanelManager->OpenSns(true);
        co_await open;
    }
    // The pager between the arrows shows the fighters of the built-in master data, one page each up
    // to the promotional voices there are; without them it would stand empty for the whole download.
    if (m_downloadMainPanel != nullptr) {
        Platform::Task<Infrastructure::Response::Response<UI::DownloadMainPanel::ProfileDataList>> reading =
            Required(Root().Api(), "API manager").FighterApi().GetAllFighterProfileData();
        const auto profiles = co_await reading;
        if (profiles.IsSuccess()) {
            UI::DownloadMainPanel::ProfileDataList pages = profiles.Data();
            if (pages.size() > PROFILE_PAGES_MAX)
                pages.resize(PROFILE_PAGES_MAX);
            Platform::Task<void> filling = m_downloadMainPanel->Initialize(std::move(pages));
            co_await filling;
        }
    }
    Root().SetActiveLoadingAnime(false);
    co_return true;
}

OwnedTask<void> SceneManager::OnStart() {
    if (Project::SoundManager* sound = Root().Sound())
        sound->PlayBgm(Project::SoundManager::BGM::Download, true);
    Root().SetActiveLoadingAnime(false);
    Platform::Task<void> transition = Root().OpenTransition();
    co_await transition;
    if (m_downloadMainPanel != nullptr) {
        Platform::Task<void> show = m_downloadMainPanel->Show();
        co_await show;
    }
    m_downloadInfo = App().DownloadCache().DownloadInfo();
    const bool agreed = m_downloadInfo != nullptr && m_downloadInfo->IsDownload();
    m_step = agreed ? Step::Download : Step::Agreement;
    // Without an agreed download the player chooses first: ask for it again, or go back.
    Platform::Task<void> run = Run(!agreed);
    co_await run;
}

OwnedTask<void> SceneManager::OnClose() {
    Platform::Task<void> transition = Root().CloseTransition();
    co_await transition;
}

void SceneManager::OnDestroy() {
    // The dialog sits on the overlay, which outlives the screen that asked.
    if (Common::Dialog::DoubleButtonDialog* dialog = m_retryDialog.Get())
        Platform::Engine::Destroy(&dialog->GetGameObject());
    SceneBase::OnDestroy();
}

OwnedTask<void> SceneManager::Run(bool askFirst) {
    bool ask = askFirst;
    while (true) {
        if (ask) {
            // A failure whose policy is taking the player elsewhere leaves nothing to ask.
            if (Root().IsChangeScene())
                co_return;
            Platform::Task<std::optional<bool>> question = AskRetry(m_step);
            const std::optional<bool> answer = co_await question;
            if (!answer)
                co_return;
            if (!*answer) {
                Platform::Task<void> leave = ChangeScene(SceneConstant::Type::Title);
                co_await leave;
                co_return;
            }
        }
        Platform::Task<Outcome> step = RunStep(m_step);
        const Outcome outcome = co_await step;
        if (outcome == Outcome::Left)
            co_return;
        ask = outcome == Outcome::Failed;
    }
}

Platform::Task<SceneManager::Outcome> SceneManager::RunStep(Step step) {
    switch (step) {
        case Step::Agreement:
            return Agree();
        case Step::Download:
            return DownloadGameData();
        case Step::Login:
            return Login();
        case Step::LoginBonus:
            return FetchLoginBonus();
    }
    throw Platform::ArgumentException("unknown download screen step");
}

OwnedTask<SceneManager::Outcome> SceneManager::Agree() {
    Platform::Task<std::optional<Project::DownloadInfo>> confirm =
        Required(Root().Download(), "download manager").ConfirmDownloadGameAsset();
    const std::optional<Project::DownloadInfo> info = co_await confirm;
    if (!info)
        co_return Outcome::Failed;
    if (info->IsDownload()) {
        m_downloadInfo = std::make_shared<const Project::DownloadInfo>(*info);
        m_step = Step::Download;
        co_return Outcome::Next;
    }
    // Nothing to fetch: the game data is in place, so the screen goes on as after a download.
    if (info->FileCount() == 0) {
        m_step = Step::Login;
        co_return Outcome::Next;
    }
    co_return Outcome::Failed;
}

OwnedTask<SceneManager::Outcome> SceneManager::DownloadGameData() {
    Platform::Task<bool> download =
        DownloadThenClearCache(Required(Root().Download(), "download manager"), *m_downloadInfo);
    const bool downloaded = co_await download;
    if (!downloaded)
        co_return Outcome::Failed;
    m_step = Step::Login;
    co_return Outcome::Next;
}

OwnedTask<SceneManager::Outcome> SceneManager::Login() {
    Root().SetActiveLoadingAnime(true);
    Root().SetEnableTouch(false);
    // A fresh login with the saved credentials, now that the downloaded data is in place.
    Platform::Task<Infrastructure::Response::ResponseSimple> login = UserApi().Login();
    const Infrastructure::Response::ResponseSimple response = co_await login;
    // A failure leaves the loading animation and the touch mask to the error policy.
    if (!response.IsSuccess())
        co_return Outcome::Failed;
    Root().SetActiveLoadingAnime(false);
    Root().SetEnableTouch(true);
    m_step = Step::LoginBonus;
    co_return Outcome::Next;
}

OwnedTask<SceneManager::Outcome> SceneManager::FetchLoginBonus() {
    using Answer = Infrastructure::Response::Response<
        Infrastructure::Data::List<Infrastructure::Data::User::LoginBonusData>>;
    Platform::Task<Answer> bonus = UserApi().GetLoginBonus();
    const Answer response = co_await bonus;
    if (m_snsPanelManager != nullptr)
        m_snsPanelManager->CancelContact();
    if (!response.IsSuccess())
        co_return Outcome::Failed;
    Cache::LoginBonusCache& cache = App().LoginBonusCache();
    if (!response.Data().empty())
        cache.SaveLoginBonus(response.Data());
    const SceneConstant::Type next =
        cache.ExistsCache() ? SceneConstant::Type::LoginBonus : SceneConstant::Type::MyPage;
    Platform::Task<void> change = ChangeScene(next);
    co_await change;
    co_return Outcome::Left;
}

OwnedTask<std::optional<bool>> SceneManager::AskRetry(Step failed) {
    SceneRoot& root = Root();
    // The dialog is the player's only control here: nothing may cover it.
    root.SetActiveLoadingAnime(false);
    root.SetEnableTouch(true);
    Common::Dialog::DoubleButtonDialog* dialog =
        Required(root.Dialog(), "dialog manager")
            .CreateDoubleButtonDialogToOverlay(Project::DialogManager::SizeType::Middle);
    if (dialog == nullptr)
        throw Platform::InvalidOperationException("the retry dialog could not be made");
    const WeakRef<Common::Dialog::DoubleButtonDialog> handle(dialog);
    m_retryDialog = handle;
    dialog->SetTitleActive(false);
    dialog->SetMessage(RetryMessage(failed));
    dialog->SetLeftButtonText(TITLE_BUTTON_TEXT);
    dialog->SetRightButtonText(RETRY_BUTTON_TEXT);
    auto choice = std::make_shared<Choice>();
    const auto answer = [choice, handle](bool retry) {
        return [choice, handle, retry]() {
            if (!choice->answered) {
                choice->answered = true;
                choice->retry = retry;
                if (Common::Dialog::DoubleButtonDialog* shown = handle.Get())
                    shown->Close();
            }
            return Platform::Tasks::CompletedTask();
        };
    };
    dialog->RegisterClickLeftButtonCallback(answer(false));
    dialog->RegisterClickRightButtonCallback(answer(true));
    dialog->Open();
    Platform::Engine::FrameWait wait =
        Platform::Engine::WaitUntil([choice, handle] { return choice->answered || handle.IsDestroyed(); });
    co_await wait;
    if (!choice->answered)
        co_return std::nullopt;
    co_return choice->retry;
}

}  // namespace VRDA::UI::Scene::Download::DOW001
