/*
 * Runs the entries of the option menu. Four of them go through NextScene, which closes the menu
 * before asking the owner for the new scene; the shop entry asks without closing. The rest create
 * a child dialog or start the voice download. The click handlers are plain functions that start an
 * owned task where waiting is needed and do not wait for it themselves.
 */
#include "ui/scene/common/dialog/OptionDialog.h"

#include <optional>

#include "ui/scene/common/dialog/PlayerProfileDialog.h"
#include "ui/scene/common/dialog/SettingDialog.h"
#include "ui/scene/common/dialog/SupportDialog.h"
#include "ui/scene/common/dialog/accountcooperation/AccountCooperationDialog.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/DownloadManager.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Common::Dialog {

using Defines::SceneConstant;
using Platform::Engine::OwnedTask;

namespace {

// A plain task, not the menu's: touch comes back on even when the menu is gone by the end.
Platform::Task<bool> DownloadWithTouchOff(Project::DownloadManager& download, Project::DownloadInfo info) {
    MenuRoot().SetEnableTouch(false);
    Platform::Task<bool> downloading = download.DownloadVoice(std::move(info));
    const bool done = co_await downloading;
    // The root is looked up again because it may have gone during the download; a null check
    // rather than MenuRoot keeps that case from throwing.
    if (Project::SceneRoot* root = Project::SceneRoot::I()) {
        root->SetEnableTouch(true);
    }
    co_return done;
}

}  // namespace

void OptionDialog::Initialize() {
    SetButtonText("閉じる");
}

void OptionDialog::OnClickAlbum() {
    NextScene(SceneConstant::Type::AlbumList);
}

void OptionDialog::OnClickMusic() {
    NextScene(SceneConstant::Type::Music);
}

void OptionDialog::OnClickItem() {
    NextScene(SceneConstant::Type::ItemList);
}

void OptionDialog::OnClickExchange() {
    NextScene(SceneConstant::Type::Exchange);
}

void OptionDialog::OnClickPlayer() {
    // True leaves the profile's backdrop fully transparent, while false, as in OpenPlayerProfile,
    // dims what lies behind it.
    OpenProfile(true);
}

void OptionDialog::OpenPlayerProfile() {
    OpenProfile(false);
}

void OptionDialog::OnClickSetting() {
    PlayTapSound();
    auto& dialog = CreateDialog<SettingDialog>(m_templates.settingDialogTemplate);
    // Set before Open, so that the dialog already has its auto-destroy setting when it is shown.
    dialog.SetEnableAutoDestroy(true);
    dialog.Initialize();
    dialog.Open();
}

void OptionDialog::OnClickShop() {
    GoToShop();
}

void OptionDialog::OnClickAccountCooperation() {
    OpenAccountCooperation();
}

void OptionDialog::OnClickVoiceDownload() {
    PlayTapSound();
    ProcVoiceDownload();
}

void OptionDialog::OnClickSupport() {
    PlayTapSound();
    auto& dialog = CreateDialog<SupportDialog>(m_templates.supportDialogTemplate);
    dialog.SetEnableAutoDestroy(true);
    dialog.Initialize();
    dialog.Open();
}

OwnedTask<void> OptionDialog::OpenProfile(bool isOption) {
    PlayTapSound();
    auto& dialog = CreateDialog<PlayerProfileDialog>(m_templates.playerProfileDialogTemplate);
    dialog.SetEnableAutoDestroy(true);
    // The profile opens itself once its data has arrived.
    Platform::Task<void> opening = dialog.SetUserData(isOption);
    co_await opening;
}

// Unlike the settings and support entries, this makes no Open call of its own: after creation the
// dialog is driven by its Initialize, which is awaited.
OwnedTask<void> OptionDialog::OpenAccountCooperation() {
    PlayTapSound();
    auto& dialog = CreateDialog<AccountCooperation::AccountCooperationDialog>(
        m_templates.accountCooperationDialogTemplate);
    Platform::Task<void> opening = dialog.Initialize(false);
    co_await opening;
}

OwnedTask<void> OptionDialog::GoToShop() {
    // The menu stays on screen until the scene change takes it away.
    if (!m_NextSceneCallback) {
        co_return;
    }
    // A local copy keeps the callable alive throughout the wait, even if the owner registers
    // another one before the scene change ends.
    const NextSceneCallback callback = m_NextSceneCallback;
    Platform::Task<void> changing = callback(SceneConstant::Type::Shop);
    co_await changing;
}

OwnedTask<void> OptionDialog::NextScene(SceneConstant::Type type) {
    // The menu closes even when no callback is registered; in that case nothing else happens.
    Close();
    if (!m_NextSceneCallback) {
        co_return;
    }
    const NextSceneCallback callback = m_NextSceneCallback;
    Platform::Task<void> changing = callback(type);
    co_await changing;
}

// Confirms, downloads, then reports success, each step starting only when the one before it has
// succeeded. Without a download manager it ends silently, and a failed download ends it without
// the completion notice.
OwnedTask<void> OptionDialog::ProcVoiceDownload() {
    Project::SceneRoot& root = MenuRoot();
    Project::DownloadManager* download = root.Download();
    if (download == nullptr) {
        co_return;
    }
    Platform::Task<std::optional<Project::DownloadInfo>> confirming = download->ConfirmDownloadVoice();
    const std::optional<Project::DownloadInfo> info = co_await confirming;
    // Nothing to fetch, declined, or the check failed (the error has been shown).
    if (!info || !info->IsDownload()) {
        co_return;
    }
    // The info is copied into the helper's frame, so the download does not depend on this
    // coroutine's local staying alive.
    Platform::Task<bool> downloading = DownloadWithTouchOff(*download, *info);
    const bool done = co_await downloading;
    if (!done) {
        co_return;
    }
    // Fetched anew instead of through the root reference from the start, which may no longer be
    // valid after two waits.
    Project::DialogManager* dialogs = MenuRoot().Dialog();
    SingleButtonDialog* notice =
        dialogs != nullptr
            ? dialogs->CreateSingleButtonDialogToOverlay(Project::DialogManager::SizeType::Small)
            : nullptr;
    if (notice == nullptr) {
        co_return;
    }
    notice->SetTitle("ボイスダウンロード");
    notice->SetMessage("ボイスデータのダウンロードが\n完了しました。");
    notice->SetButtonText("ＯＫ");
    // The notice is made on the overlay and not as a child of the menu, so its button holds a weak
    // reference and does nothing once the notice is gone.
    const Platform::Engine::WeakRef<SingleButtonDialog> weak(notice);
    notice->RegisterClickButtonCallback([weak] {
        if (auto* open = weak.Get()) {
            open->Close();
        }
        return Platform::Tasks::CompletedTask();
    });
    notice->Open();
}

}  // namespace VRDA::UI::Scene::Common::Dialog
