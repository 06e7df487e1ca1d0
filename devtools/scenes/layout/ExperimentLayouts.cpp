#include "devtools/scenes/layout/ExperimentLayouts.h"

#include <string>

#include "devtools/scenes/DeveloperScenes.h"
#include "devtools/scenes/experiments/ExperimentWebView.h"
#include "devtools/scenes/experiments/SampleText.h"
#include "devtools/scenes/experiments/SampleWeb.h"
#include "devtools/scenes/layout/DeveloperLayoutKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/layout/LayoutKit.h"

namespace VRDA::DevTools::Scenes::Layout {

namespace {

using Platform::Engine::GameObject;
using Platform::UI::Color;
using UI::Layout::AddButton;
using UI::Layout::AddImage;
using UI::Layout::AddPanel;
using UI::Layout::AddText;
using UI::Layout::Place;
using UI::Layout::TextStyle;

void BuildSampleExperimentsScene(GameObject& root) {
    UI::Layout::MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    AddImage(root, "Bg", Place::Fill(), Color(0.16f, 0.18f, 0.22f, 1));

    Platform::UI::Image& board =
        AddImage(root, "SaveDataBoard", Place::At({1200, 420}, {0, 180}), Color::White());
    Platform::UI::Text& text =
        AddText(board.GetGameObject(), "Text", Place::Fill(), {},
                TextStyle{.fontSize = 34, .alignment = Platform::UI::TextAnchor::MiddleLeft});
    auto& sampleText = board.GetGameObject().AddComponent<Test::Player::SampleText>();
    sampleText.SetText(&text);
    AddButton(root, "DisplaySaveDataButton", Place::At({420, 110}, {0, -120}), "セーブデータ表示")
        .button->OnClick()
        .AddListener([&sampleText] { sampleText.OnClickDisplaySaveData(); });

    GameObject& web = AddPanel(root, "SampleWeb", Place::At({960, 80}, {0, -380}));
    auto& view = web.AddComponent<Test::Player::ExperimentWebView>();
    AddText(web, "Note", Place::Fill(), "ページはシステムのブラウザで開きます",
            TextStyle{.fontSize = 30, .color = Color::White()});
    web.AddComponent<Test::Player::SampleWeb>().SetWebView(&view);
}

}  // namespace

void RegisterExperimentLayouts() {
    RegisterDeveloperScene(DeveloperScenes::SAMPLE_EXPERIMENTS, SAMPLE_EXPERIMENTS_SCENE,
                           &BuildSampleExperimentsScene);
}

}  // namespace VRDA::DevTools::Scenes::Layout
