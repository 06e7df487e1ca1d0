#include "devtools/scenes/layout/DebugSceneLayouts.h"

#include <string>

#include "devtools/scenes/DeveloperScenes.h"
#include "devtools/scenes/debug/SceneManager.h"
#include "devtools/scenes/layout/DeveloperLayoutKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/layout/LayoutKit.h"

namespace VRDA::DevTools::Scenes::Layout {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using UI::Component::Button::ToggleButton;
using UI::Layout::AddButton;
using UI::Layout::AddImage;
using UI::Layout::AddText;
using UI::Layout::ButtonParts;
using UI::Layout::ButtonRole;
using UI::Layout::Place;
using UI::Layout::TextStyle;

constexpr Vector2 BUTTON{420, 110};
constexpr Vector2 FIELD{620, 90};

void BuildDebugScene(GameObject& root) {
    UI::Layout::MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    AddImage(root, "Bg", Place::Fill(), Color(0.16f, 0.18f, 0.22f, 1));
    AddText(root, "Title", Place::At({1200, 100}, {0, 380}), "DebugScene",
            TextStyle{.fontSize = 56, .color = Color::White()});

    const ButtonParts start = AddButton(root, "GameStartButton", Place::At(BUTTON, {0, 160}), "ゲーム開始");

    AddText(root, "FightBgmLabel", Place::At({420, 90}, {-450, -60}), "ファイトBGM",
            TextStyle{.fontSize = 36, .color = Color::White()});
    ToggleButton& toggle =
        AddDeveloperToggle(root, "FightBgmChangeButton", UI::Scene::DebugScene::SceneManager::SWITCH_OFF,
                           Place::At({260, 100}, {-120, -60}));
    Platform::UI::InputField& field =
        AddDeveloperField(root, "FightBgmFileNameInputField", Place::At(FIELD, {350, -60}), "BGMファイル名");

    root.AddComponent<UI::Scene::DebugScene::SceneManager>().SetParts({
        .gameStartButton = start.button,
        .fightBgmChangeButton = &toggle,
        .fightBgmFileNameInputField = &field,
    });
}

}  // namespace

void RegisterDebugSceneLayouts() {
    RegisterDeveloperScene(DeveloperScenes::DEBUG_SCENE, DEBUG_SCENE, &BuildDebugScene);
}

}  // namespace VRDA::DevTools::Scenes::Layout
