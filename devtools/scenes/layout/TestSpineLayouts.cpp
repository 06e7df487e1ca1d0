/*
 * Builds the animation viewer in code: a character with an emotion mark and effects, a text line,
 * a status board and three buttons. Skeletons are read from the built-in resources while the scene
 * is being built, and one that cannot be read is logged and leaves its graphic without data. The
 * parts are wired from the inside out: graphics into the character, character and effects into the
 * animation manager, the manager into the panel, and the panel into the scene component.
 */
#include "devtools/scenes/layout/TestSpineLayouts.h"

#include <exception>
#include <memory>
#include <string>

#include "devtools/scenes/DeveloperScenes.h"
#include "devtools/scenes/layout/DeveloperLayoutKit.h"
#include "devtools/scenes/test_spine/SceneManager.h"
#include "devtools/scenes/test_spine/ui/Character.h"
#include "devtools/scenes/test_spine/ui/CharacterAnimManager.h"
#include "devtools/scenes/test_spine/ui/CharacterEffect.h"
#include "devtools/scenes/test_spine/ui/SampleUIPanel.h"
#include "platform/animation/SkeletonData.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/layout/LayoutKit.h"
#include "ui/scene/story/sto006/ui/EffectPanel.h"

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
namespace Viewer = UI::Scene::Test_Spine::UI;

constexpr Vector2 BUTTON{260, 100};

// The skeleton of the built-in text at path; none, logged, when it is missing or does not read.
std::shared_ptr<const Platform::Animation::SkeletonData> ReadSkeleton(const char* path) {
    const auto text = Platform::Assets::Resources::Load<Platform::Assets::TextAsset>(path);
    if (!text) {
        Platform::Log::Error(std::string("the viewer's skeleton ") + path +
                             " is not in the built-in resources");
        return nullptr;
    }
    // Parsing reports bad text by throwing. Catching it here turns that into the same null result
    // as a missing file, so the rest of the scene still gets built.
    try {
        return Platform::Animation::SkeletonData::Parse(text->Text());
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("the viewer's skeleton ") + path + " does not read: " + e.what());
        return nullptr;
    }
}

// Returns the graphic even when no skeleton was read; it is then left uninitialized, and callers
// can take its address without a check.
Platform::Animation::SkeletonGraphic& AddSkeleton(GameObject& parent, const char* name, const char* path) {
    GameObject& object = AddPanel(parent, name, Place::At({10, 10}));
    auto& graphic = object.AddComponent<Platform::Animation::SkeletonGraphic>();
    // With raycasts off, the drawing does not catch presses meant for what lies behind it.
    graphic.SetRaycastTarget(false);
    if (auto data = ReadSkeleton(path)) {
        graphic.Initialize(std::move(data));
    }
    return graphic;
}

void BuildTestSpineScene(GameObject& root) {
    UI::Layout::MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    AddImage(root, "Bg", Place::Fill(), Color(0.80f, 0.84f, 0.88f, 1));

    GameObject& panelRoot = AddPanel(root, "SampleUIPanel");
    auto& group = panelRoot.AddComponent<Platform::UI::CanvasGroup>();
    GameObject& left = AddPanel(panelRoot, "LeftRoot");
    GameObject& center = AddPanel(panelRoot, "CenterRoot");
    GameObject& right = AddPanel(panelRoot, "RightRoot");

    // The character turns about its own point; the emotion mark rides on it by its head.
    GameObject& character = AddPanel(center, "Character", Place::At({10, 10}, {-200, -20}));
    Platform::Animation::SkeletonGraphic& body =
        AddSkeleton(character, "CharaAnim", TEST_SPINE_CHARACTER_SKELETON);
    // Offsets add up through the parents: {170, 330} under a character at {-200, -20} puts the
    // mark at {-30, 310} in the centre panel. Moving or turning the character carries the mark
    // along.
    GameObject& emotionRoot = AddPanel(character, "EmotionRoot", Place::At({10, 10}, {170, 330}));
    Platform::Animation::SkeletonGraphic& emotion =
        AddSkeleton(emotionRoot, "EmotionAnim", TEST_SPINE_EMOTION_SKELETON);
    auto& characterComponent = character.AddComponent<Viewer::Character>();
    characterComponent.SetParts({.charaAnim = &body, .emotionAnim = &emotion});

    // The novel player's effect panel, under this canvas: the effects draw with the interface.
    GameObject& effectRoot = AddPanel(character, "EffectPanel", Place::At({10, 10}, {0, 200}));
    auto& effectPanel = effectRoot.AddComponent<UI::Scene::Story::STO006::UI::EffectPanel>();
    auto& effect = effectRoot.AddComponent<Viewer::CharacterEffect>();
    effect.SetEffectPanel(&effectPanel);

    Platform::UI::Image& textWindow =
        AddImage(left, "TextWindow", Place::At({1000, 160}, {-250, -420}), Color(0.1f, 0.1f, 0.14f, 0.85f));
    Platform::UI::Text& line = AddText(textWindow.GetGameObject(), "Text", Place::Fill(), {},
                                       TextStyle{.fontSize = 40, .color = Color::White()});
    Platform::UI::Image& statusBoard =
        AddImage(right, "StatusBoard", Place::At({560, 620}, {620, 120}), Color(1, 1, 1, 0.9f));
    Platform::UI::Text& status =
        AddText(statusBoard.GetGameObject(), "Log", Place::Fill(), {},
                TextStyle{.fontSize = 28, .alignment = Platform::UI::TextAnchor::UpperLeft});

    // The manager is where the pieces meet, so the character, the effects and both texts have to
    // exist by now.
    auto& manager = panelRoot.AddComponent<Viewer::CharacterAnimManager>();
    manager.SetParts({.character = &characterComponent, .effect = &effect, .text = &line, .log = &status});

    auto& panel = panelRoot.AddComponent<Viewer::SampleUIPanel>();
    panel.SetPanelParts({.leftRootObject = &left,
                         .centerRootObject = &center,
                         .rightRootObject = &right,
                         .canvasGroup = &group});
    // This part takes the character's game object, while the manager above takes the Character
    // component on it.
    panel.SetParts({.animManager = &manager, .caracter = &character});
    // The listeners hold references to components on the panel root, which must outlive the
    // buttons; these sit below that same root.
    AddButton(right, "TalkButton", Place::At(BUTTON, {480, -300}), "Talk")
        .button->OnClick()
        .AddListener([&panel] { panel.Talk(); });
    AddButton(right, "RotateButton", Place::At(BUTTON, {760, -300}), "Rotate", ButtonRole::Secondary)
        .button->OnClick()
        .AddListener([&panel] { panel.Rotate(); });
    // Stands midway between the two buttons above (480 and 760 give 620) and 120 lower, leaving 20
    // between rows of height 100. Its press goes straight to the manager, not through the panel.
    AddButton(right, "TestButton", Place::At(BUTTON, {620, -420}), "Test", ButtonRole::Secondary)
        .button->OnClick()
        .AddListener([&manager] { manager.PlayTestAnim(); });

    // Added last, so the scene component receives a panel whose parts and buttons are complete.
    root.AddComponent<UI::Scene::Test_Spine::SceneManager>().SetSampleUIPanel(&panel);
}

}  // namespace

void RegisterTestSpineLayouts() {
    // One call passes scene name, template name and builder together, so the two names cannot
    // drift apart between separate registrations.
    RegisterDeveloperScene(DeveloperScenes::TEST_SPINE, TEST_SPINE_SCENE, &BuildTestSpineScene);
}

}  // namespace VRDA::DevTools::Scenes::Layout
