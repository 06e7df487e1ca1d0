/*
 * Runs the asset-package sample: each download, check or load button starts a coroutine and keeps
 * its task in m_lastHandler. The coroutines share one pattern: show the loading animation, await
 * the sample manager, hide the animation, then use the result if there is one. A check can lead to
 * a fetch, but only through the yes button of a dialog, which starts a new coroutine after the
 * check has moved on. Scene services are looked up through SceneRoot at the time of use and may be
 * absent, so each use tests for null.
 */
#include "devtools/scenes/sample/KestroAssetBundleSceneManager.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <utility>

#include "framework/Kestro.h"
#include "platform/animation/PackagedTemplates.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::UI::Scene::Sample {

namespace {

// Does nothing when there is no scene root, so the routines also run without the shell around
// them.
void Loading(bool shown) {
    if (Project::SceneRoot* root = Project::SceneRoot::I()) {
        root->SetActiveLoadingAnime(shown);
    }
}

// Null without a scene root; callers test the result before playing anything.
Project::SoundManager* Sound() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    return root == nullptr ? nullptr : root->Sound();
}

Project::DialogManager* Dialogs() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    return root == nullptr ? nullptr : root->Dialog();
}

std::string Percent(float progress) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(progress * 100));
    return text;
}

}  // namespace

void KestroAssetBundleSceneManager::Start() {
    // Shows the versions the manager starts with. Setting the text without notifying keeps this
    // from looking like an edit by the user; real edits come back through the OnEndEdit methods.
    if (m_parts.mainAssetVersionInput != nullptr) {
        m_parts.mainAssetVersionInput->SetTextWithoutNotify(m_assetBundleManager.MainAssetsVersion);
    }
    if (m_parts.musicAssetVersionInput != nullptr) {
        m_parts.musicAssetVersionInput->SetTextWithoutNotify(m_assetBundleManager.MusicAssetsVersion);
    }
    if (m_parts.voiceAssetVersionInput != nullptr) {
        m_parts.voiceAssetVersionInput->SetTextWithoutNotify(m_assetBundleManager.VoiceAssetsVersion);
    }
    if (Project::SceneRoot* root = Project::SceneRoot::I()) {
        // The transition is started but not awaited, so Start returns without waiting for it to
        // finish.
        Platform::Task<void> open = root->OpenTransition();
    }
}

// This and the handlers below return while their routine may still be running. Each overwrites
// m_lastHandler, so LastHandler follows the newest press only.
void KestroAssetBundleSceneManager::OnClickDownloadMainAssetsListButton() {
    m_lastHandler = DownloadList(ListKind::Main);
}
void KestroAssetBundleSceneManager::OnClickDownloadMusicAssetsListButton() {
    m_lastHandler = DownloadList(ListKind::Music);
}
void KestroAssetBundleSceneManager::OnClickDownloadVoiceAssetsListButton() {
    m_lastHandler = DownloadList(ListKind::Voice);
}
void KestroAssetBundleSceneManager::OnClickCheckMainAssetDownload() {
    m_lastHandler = CheckAndFetch(ListKind::Main);
}
void KestroAssetBundleSceneManager::OnClickCheckMusicAssetDownload() {
    m_lastHandler = CheckAndFetch(ListKind::Music);
}
void KestroAssetBundleSceneManager::OnClickCheckVoiceAssetDownload() {
    m_lastHandler = CheckAndFetch(ListKind::Voice);
}
void KestroAssetBundleSceneManager::OnClickLoadSprite() {
    m_lastHandler = LoadSprite();
}
// Main and music clips share one routine and differ only in the id, so both are played as
// background music.
void KestroAssetBundleSceneManager::OnClickLoadMainAssetAudioClip() {
    m_lastHandler = LoadMusic(MAIN_AUDIO_ID);
}
void KestroAssetBundleSceneManager::OnClickLoadMusicAssetAudioClip() {
    m_lastHandler = LoadMusic(MUSIC_AUDIO_ID);
}
void KestroAssetBundleSceneManager::OnClickLoadVoiceAssetAudioClip() {
    m_lastHandler = LoadVoice();
}
void KestroAssetBundleSceneManager::OnClickLoadTextAsset() {
    m_lastHandler = LoadText();
}
void KestroAssetBundleSceneManager::OnClickLoadPrefab() {
    m_lastHandler = LoadPrefab();
}
// Unloading and clearing the cache are plain calls: they show no loading animation and leave
// m_lastHandler as it was.
void KestroAssetBundleSceneManager::OnClickUnloadAssetBundle() {
    KestroFramework::Kestro::AssetBundle_UnloadOnMemoryAssetBundles();
}
void KestroAssetBundleSceneManager::OnClickCacheClear() {
    AssetBundle::AssetBundleManagerSample::CacheClear();
}

// A kind that is neither Main nor Music falls through to the voice list, so a new ListKind value
// needs its own branch here, in CheckAndFetch and in Fetch.
Platform::Engine::OwnedTask<void> KestroAssetBundleSceneManager::DownloadList(ListKind kind) {
    Loading(true);
    Platform::Task<void> downloading = kind == ListKind::Main ? m_assetBundleManager.DownloadMainAssetsList()
                                       : kind == ListKind::Music
                                           ? m_assetBundleManager.DownloadMusicAssetsList()
                                           : m_assetBundleManager.DownloadVoiceAssetsList();
    co_await downloading;
    Loading(false);
}

Platform::Engine::OwnedTask<void> KestroAssetBundleSceneManager::CheckAndFetch(ListKind kind) {
    Loading(true);
    Platform::Task<AssetBundle::AssetBundleManagerSample::CheckAnswer> checking =
        kind == ListKind::Main    ? m_assetBundleManager.CheckDownloadMainAsset()
        : kind == ListKind::Music ? m_assetBundleManager.CheckDownloadMusicAsset()
                                  : m_assetBundleManager.CheckDownloadVoiceAsset();
    const AssetBundle::AssetBundleManagerSample::CheckAnswer answer = co_await checking;
    Project::DialogManager* dialogs = Dialogs();
    // The answer may be empty, so it is tested before it is dereferenced. An answer that requires
    // a download brings the question, one that does not brings the notice, and no answer or no
    // dialog manager brings neither.
    if (answer && dialogs != nullptr && answer->IsRequiredDownload()) {
        if (auto* dialog =
                dialogs->CreateDoubleButtonDialogToOverlay(Project::DialogManager::SizeType::Middle)) {
            dialog->SetTitleActive(false);
            dialog->SetMessage("ダウンロードしますか？\n" +
                               Utility::StringUtility::GetFileSize(answer->Size()));
            dialog->SetRightButtonText("はい");
            dialog->SetLeftButtonText("いいえ");
            // The press may come long after this routine has ended, when the component may be
            // gone. The weak reference lets the callback notice that and merely close the dialog.
            const Platform::Engine::WeakRef<KestroAssetBundleSceneManager> self(this);
            dialog->RegisterClickRightButtonCallback([dialog, self, kind] {
                dialog->Close();
                if (self) {
                    // From here on LastHandler follows the fetch instead of the check that led to
                    // it.
                    self->m_lastHandler = self->Fetch(kind);
                }
                // The callback has to return a task. A completed one ends the click at once,
                // without waiting for the fetch.
                return Platform::Tasks::CompletedTask();
            });
            dialog->RegisterClickLeftButtonCallback([dialog] {
                dialog->Close();
                return Platform::Tasks::CompletedTask();
            });
            dialog->Open();
        }
    } else if (answer && dialogs != nullptr) {
        if (auto* dialog =
                dialogs->CreateSingleButtonDialogToOverlay(Project::DialogManager::SizeType::Small)) {
            dialog->SetTitleActive(false);
            dialog->SetMessage("ダウンロード不要");
            dialog->SetButtonText("OK");
            dialog->RegisterClickButtonCallback([dialog] {
                dialog->Close();
                return Platform::Tasks::CompletedTask();
            });
            dialog->Open();
        }
    }
    // Reached as soon as a dialog has been opened, not when it is answered; Fetch shows the
    // animation again for itself.
    Loading(false);
}

Platform::Engine::OwnedTask<void> KestroAssetBundleSceneManager::Fetch(ListKind kind) {
    Loading(true);
    // Lives in the coroutine's frame, so it is still there for progress reports while the download
    // is awaited. The second callback is deliberately empty.
    Infrastructure::Progress::DownloadProgress progress(
        [](float fraction) { Platform::Log::Debug("ダウンロード進捗：" + Percent(fraction) + "%"); }, [] {});
    Platform::Task<void> fetching = kind == ListKind::Main ? m_assetBundleManager.DownloadMainAssets(progress)
                                    : kind == ListKind::Music
                                        ? m_assetBundleManager.DownloadMusicAssets(progress)
                                        : m_assetBundleManager.DownloadVoiceAssets(progress);
    co_await fetching;
    Loading(false);
}

Platform::Engine::OwnedTask<void> KestroAssetBundleSceneManager::LoadSprite() {
    Loading(true);
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading =
        AssetBundle::AssetBundleManagerSample::LoadSprite(SPRITE_ID);
    const auto sprite = co_await loading;
    Loading(false);
    if (sprite && m_parts.image != nullptr) {
        m_parts.image->SetSprite(sprite);
        // The colour tints the sprite, so white shows it in its own colours whatever tint the
        // image had before.
        m_parts.image->SetColor(Platform::UI::Color::White());
    }
}

// The id is taken by value so that the coroutine owns it: the callers' string is a temporary made
// from a constant, and a reference to it would dangle once the routine suspends.
Platform::Engine::OwnedTask<void> KestroAssetBundleSceneManager::LoadMusic(std::string id) {
    Loading(true);
    Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> loading =
        AssetBundle::AssetBundleManagerSample::LoadAudioClip(std::move(id));
    const auto clip = co_await loading;
    Loading(false);
    if (Project::SoundManager* sound = Sound(); clip && sound != nullptr) {
        sound->PlayBgm(clip, true);
    }
}

Platform::Engine::OwnedTask<void> KestroAssetBundleSceneManager::LoadVoice() {
    Loading(true);
    Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> loading =
        AssetBundle::AssetBundleManagerSample::LoadAudioClip(VOICE_AUDIO_ID);
    const auto clip = co_await loading;
    Loading(false);
    // The sound manager is looked up after the wait, so the pointer is not held across the
    // suspension.
    if (Project::SoundManager* sound = Sound(); clip && sound != nullptr) {
        sound->PlayVoice(clip, false);
    }
}

Platform::Engine::OwnedTask<void> KestroAssetBundleSceneManager::LoadText() {
    Loading(true);
    Platform::Task<std::shared_ptr<Platform::Assets::TextAsset>> loading =
        AssetBundle::AssetBundleManagerSample::LoadTextAsset(TEXT_ID);
    const auto text = co_await loading;
    Loading(false);
    if (text) {
        // The text goes to the log only; nothing on screen changes.
        Platform::Log::Debug(std::string(text->Text()));
    }
}

Platform::Engine::OwnedTask<void> KestroAssetBundleSceneManager::LoadPrefab() {
    Loading(true);
    Platform::Task<std::shared_ptr<Platform::Assets::TemplateReference>> loading =
        AssetBundle::AssetBundleManagerSample::LoadPrefab(PREFAB_ID);
    const auto reference = co_await loading;
    Loading(false);
    // Checked after the animation is hidden, so this early return does not leave it showing.
    if (!reference || m_parts.characterRoot == nullptr) {
        co_return;
    }
    // Building from a package can throw. The catch logs it, and the routine still completes
    // normally.
    try {
        Platform::Engine::GameObject* copy =
            Platform::Animation::PackagedTemplates::Instantiate(*reference, m_parts.characterRoot, true);
        if (copy != nullptr) {
            // A fifth of the size in x and y, so 1000 units show as 200; a z scale of 0 flattens
            // the copy into its plane.
            copy->GetTransform().SetLocalScale({0.2f, 0.2f, 0});
        }
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("the loaded template does not build: ") + e.what());
    }
}

}  // namespace VRDA::UI::Scene::Sample
