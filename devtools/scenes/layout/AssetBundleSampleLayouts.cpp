#include "devtools/scenes/layout/AssetBundleSampleLayouts.h"

#include <string>

#include "devtools/scenes/DeveloperScenes.h"
#include "devtools/scenes/layout/DeveloperLayoutKit.h"
#include "devtools/scenes/sample/KestroAssetBundleSceneManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/layout/LayoutKit.h"

namespace VRDA::DevTools::Scenes::Layout {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using UI::Layout::AddButton;
using UI::Layout::AddImage;
using UI::Layout::AddPanel;
using UI::Layout::AddText;
using UI::Layout::ButtonRole;
using UI::Layout::Place;
using UI::Layout::TextStyle;
using UI::Scene::Sample::KestroAssetBundleSceneManager;

constexpr Vector2 BUTTON{300, 80};
constexpr Vector2 FIELD{220, 80};

template <class Handler>
void AddHandlerButton(GameObject& parent, KestroAssetBundleSceneManager& scene, const char* name,
                      const char* label, Vector2 at, Handler handler) {
    AddButton(parent, name, Place::At(BUTTON, at), label, ButtonRole::Secondary)
        .button->OnClick()
        .AddListener([&scene, handler] { (scene.*handler)(); });
}

void BuildAssetBundleSampleScene(GameObject& root) {
    UI::Layout::MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    AddImage(root, "Bg", Place::Fill(), Color(0.16f, 0.18f, 0.22f, 1));
    auto& scene = root.AddComponent<KestroAssetBundleSceneManager>();

    // One row per list: its version, its list download and its check.
    struct ListRow {
        const char* label;
        const char* field;
        void (KestroAssetBundleSceneManager::*download)();
        void (KestroAssetBundleSceneManager::*check)();
        void (KestroAssetBundleSceneManager::*edited)(const std::string&);
    };
    const ListRow rows[] = {
        {"main", "MainAssetVersionInput", &KestroAssetBundleSceneManager::OnClickDownloadMainAssetsListButton,
         &KestroAssetBundleSceneManager::OnClickCheckMainAssetDownload,
         &KestroAssetBundleSceneManager::OnEndEditMainAssetVersionInput},
        {"music", "MusicAssetVersionInput",
         &KestroAssetBundleSceneManager::OnClickDownloadMusicAssetsListButton,
         &KestroAssetBundleSceneManager::OnClickCheckMusicAssetDownload,
         &KestroAssetBundleSceneManager::OnEndEditMusicAssetVersionInput},
        {"voice", "VoiceAssetVersionInput",
         &KestroAssetBundleSceneManager::OnClickDownloadVoiceAssetsListButton,
         &KestroAssetBundleSceneManager::OnClickCheckVoiceAssetDownload,
         &KestroAssetBundleSceneManager::OnEndEditVoiceAssetVersionInput},
    };
    Platform::UI::InputField* fields[3] = {};
    for (int i = 0; i < 3; ++i) {
        const ListRow& row = rows[i];
        const float y = 400 - 110.0f * static_cast<float>(i);
        AddText(root, std::string(row.field) + "Label", Place::At({200, 80}, {-820, y}), row.label,
                TextStyle{.color = Color::White()});
        fields[i] = &AddDeveloperField(root, row.field, Place::At(FIELD, {-600, y}));
        auto edited = row.edited;
        fields[i]->OnEndEdit().AddListener(
            [&scene, edited](const std::string& text) { (scene.*edited)(text); });
        AddHandlerButton(root, scene, (std::string(row.label) + "ListButton").c_str(), "リスト取得",
                         {-320, y}, row.download);
        AddHandlerButton(root, scene, (std::string(row.label) + "CheckButton").c_str(), "チェック", {0, y},
                         row.check);
    }
    struct LoadButton {
        const char* name;
        const char* label;
        void (KestroAssetBundleSceneManager::*handler)();
    };
    const LoadButton loads[] = {
        {"LoadSpriteButton", "画像", &KestroAssetBundleSceneManager::OnClickLoadSprite},
        {"LoadMainAudioButton", "BGM", &KestroAssetBundleSceneManager::OnClickLoadMainAssetAudioClip},
        {"LoadMusicAudioButton", "楽曲", &KestroAssetBundleSceneManager::OnClickLoadMusicAssetAudioClip},
        {"LoadVoiceAudioButton", "ボイス", &KestroAssetBundleSceneManager::OnClickLoadVoiceAssetAudioClip},
        {"LoadTextButton", "テキスト", &KestroAssetBundleSceneManager::OnClickLoadTextAsset},
        {"LoadPrefabButton", "プレハブ", &KestroAssetBundleSceneManager::OnClickLoadPrefab},
        {"UnloadButton", "アンロード", &KestroAssetBundleSceneManager::OnClickUnloadAssetBundle},
        {"CacheClearButton", "キャッシュ削除", &KestroAssetBundleSceneManager::OnClickCacheClear},
    };
    for (int i = 0; i < 8; ++i) {
        AddHandlerButton(
            root, scene, loads[i].name, loads[i].label,
            {-720 + 320.0f * static_cast<float>(i % 4), -100 - 100.0f * static_cast<float>(i / 4)},
            loads[i].handler);
    }
    Platform::UI::Image& image =
        AddImage(root, "Image", Place::At({480, 270}, {560, 300}), Color(1, 1, 1, 0.1f));
    GameObject& characterRoot = AddPanel(root, "CharacterRoot", Place::At({10, 10}, {560, -380}));
    scene.SetParts({.image = &image,
                    .mainAssetVersionInput = fields[0],
                    .musicAssetVersionInput = fields[1],
                    .voiceAssetVersionInput = fields[2],
                    .characterRoot = &characterRoot});
}

}  // namespace

void RegisterAssetBundleSampleLayouts() {
    RegisterDeveloperScene(DeveloperScenes::ASSET_BUNDLE_SAMPLE, ASSET_BUNDLE_SAMPLE_SCENE,
                           &BuildAssetBundleSampleScene);
}

}  // namespace VRDA::DevTools::Scenes::Layout
