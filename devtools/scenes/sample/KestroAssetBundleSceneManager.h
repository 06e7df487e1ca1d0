#pragma once

#include <string>

#include "devtools/scenes/sample/assetbundle/AssetBundleManagerSample.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Image;
class InputField;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Sample {

// The asset-package sample behind buttons: a plain scene component (no scene steps, no scene
// change) that downloads the three lists at the typed versions, checks a list and fetches what it
// lacks after a yes or no, loads one asset of each kind and shows or plays it, unloads the loaded
// packages and clears the package cache. Failures are in the log only.
class KestroAssetBundleSceneManager final : public Platform::Engine::Component {
public:
    static constexpr const char* SPRITE_ID = "bat_bg_09004_b";
    static constexpr const char* MAIN_AUDIO_ID = "bgm_sto_battle";
    static constexpr const char* MUSIC_AUDIO_ID = "music_vocal_hayato";
    static constexpr const char* VOICE_AUDIO_ID = "voice_sto_main_1_00_0001_001";
    static constexpr const char* TEXT_ID = "novel_sto_main_1_00_0001";
    static constexpr const char* PREFAB_ID = "battle_fighter_00101_00";

    struct Parts {
        Platform::UI::Image* image = nullptr;
        Platform::UI::InputField* mainAssetVersionInput = nullptr;
        Platform::UI::InputField* musicAssetVersionInput = nullptr;
        Platform::UI::InputField* voiceAssetVersionInput = nullptr;
        Platform::Engine::GameObject* characterRoot = nullptr;
    };
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    AssetBundle::AssetBundleManagerSample& Sample() noexcept { return m_assetBundleManager; }

    // Each starts its routine and returns; LastHandler is the routine started last.
    void OnClickDownloadMainAssetsListButton();
    void OnClickDownloadMusicAssetsListButton();
    void OnClickDownloadVoiceAssetsListButton();
    void OnClickCheckMainAssetDownload();
    void OnClickCheckMusicAssetDownload();
    void OnClickCheckVoiceAssetDownload();
    void OnEndEditMainAssetVersionInput(const std::string& text) {
        m_assetBundleManager.MainAssetsVersion = text;
    }
    void OnEndEditMusicAssetVersionInput(const std::string& text) {
        m_assetBundleManager.MusicAssetsVersion = text;
    }
    void OnEndEditVoiceAssetVersionInput(const std::string& text) {
        m_assetBundleManager.VoiceAssetsVersion = text;
    }
    void OnClickLoadSprite();
    void OnClickLoadMainAssetAudioClip();
    void OnClickLoadMusicAssetAudioClip();
    void OnClickLoadVoiceAssetAudioClip();
    void OnClickLoadTextAsset();
    void OnClickLoadPrefab();
    void OnClickUnloadAssetBundle();
    void OnClickCacheClear();
    const Platform::Task<void>& LastHandler() const noexcept { return m_lastHandler; }

protected:
    void Start() override;

private:
    enum class ListKind { Main, Music, Voice };
    Platform::Engine::OwnedTask<void> DownloadList(ListKind kind);
    Platform::Engine::OwnedTask<void> CheckAndFetch(ListKind kind);
    Platform::Engine::OwnedTask<void> Fetch(ListKind kind);
    Platform::Engine::OwnedTask<void> LoadSprite();
    Platform::Engine::OwnedTask<void> LoadMusic(std::string id);
    Platform::Engine::OwnedTask<void> LoadVoice();
    Platform::Engine::OwnedTask<void> LoadText();
    Platform::Engine::OwnedTask<void> LoadPrefab();

    Parts m_parts;
    AssetBundle::AssetBundleManagerSample m_assetBundleManager;
    Platform::Task<void> m_lastHandler;
};

}  // namespace VRDA::UI::Scene::Sample
