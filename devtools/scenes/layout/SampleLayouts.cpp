#include "devtools/scenes/layout/SampleLayouts.h"

#include <string>
#include <vector>

#include "devtools/scenes/DeveloperScenes.h"
#include "devtools/scenes/layout/DeveloperLayoutKit.h"
#include "devtools/scenes/sample/SceneManager.h"
#include "devtools/scenes/sample/ui/SampleUIPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/SwitchButtonGroup.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/scroll/AutoMoveInfiniteScroll.h"
#include "ui/common/component/scroll/InfiniteScroll.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/frame/FrameLayouts.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace VRDA::DevTools::Scenes::Layout {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using UI::Component::Button::SwitchButtonGroup;
using UI::Component::Button::ToggleButton;
using UI::Component::Button::ToggleButtonGroup;
using UI::Layout::AddButton;
using UI::Layout::AddImage;
using UI::Layout::AddPanel;
using UI::Layout::AddText;
using UI::Layout::ButtonParts;
using UI::Layout::ButtonRole;
using UI::Layout::Place;
using UI::Layout::TextStyle;
using UI::Scene::Sample::SceneManager;

constexpr Vector2 ITEM{420, 240};
constexpr Vector2 ARROW{90, 120};
constexpr Vector2 TOGGLE{200, 90};
constexpr float PAGER_Y = 120;
constexpr float PAGER_X = 100;
constexpr float TOGGLE_ROW_Y = -180;
constexpr float SWITCH_ROW_Y = -300;
constexpr float TOGGLE_ROW_X = 100;

void BuildScrollItem(GameObject& root) {
    UI::Layout::MakeRect(root, Place::At(ITEM));
    AddImage(root, "Face", Place::Fill(), Color(0.95f, 0.72f, 0.30f, 1));
    AddText(root, "Label", Place::Fill(), "Item", TextStyle{.fontSize = 48});
}

template <class Pager>
Pager& AddPager(GameObject& parent, const char* name, Vector2 position) {
    GameObject& view = AddPanel(parent, name, Place::At(ITEM, position));
    view.AddComponent<Platform::UI::Image>().SetColor(Color(1, 1, 1, 0.15f));
    view.AddComponent<Platform::UI::Mask>();
    GameObject& content = AddPanel(view, "Content", Place::At(ITEM));
    auto& pager = view.AddComponent<Pager>();
    pager.SetContent(content.GetRectTransform());
    pager.SetViewport(view.GetRectTransform());
    pager.SetHorizontal(true);
    pager.SetVertical(false);
    pager.SetInertia(false);
    return pager;
}

std::vector<ToggleButton*> AddToggleRow(GameObject& parent, const char* prefix, float y) {
    std::vector<ToggleButton*> row;
    for (int i = 0; i < 3; ++i) {
        row.push_back(&AddDeveloperToggle(
            parent, prefix + std::to_string(i), std::to_string(i),
            Place::At(TOGGLE, {TOGGLE_ROW_X + static_cast<float>(i) * (TOGGLE.x + 20), y})));
    }
    return row;
}

UI::Scene::Sample::UI::SampleUIPanel& BuildPanel(GameObject& root) {
    GameObject& panelRoot = AddPanel(root, "SampleUIPanel");
    auto& group = panelRoot.AddComponent<Platform::UI::CanvasGroup>();
    GameObject& left = AddPanel(panelRoot, "LeftRoot");
    GameObject& center = AddPanel(panelRoot, "CenterRoot");
    GameObject& right = AddPanel(panelRoot, "RightRoot");
    AddImage(left, "Picture", Place::At({560, 620}, {-560, 0}), Color(0.42f, 0.62f, 0.86f, 1));
    AddText(left, "PictureLabel", Place::At({560, 80}, {-560, 0}), "SampleUIPanel",
            TextStyle{.fontSize = 40, .color = Color::White()});
    AddImage(right, "Board", Place::At({1200, 700}, {320, -20}), Color(0.12f, 0.14f, 0.18f, 0.85f));
    auto& panel = panelRoot.AddComponent<UI::Scene::Sample::UI::SampleUIPanel>();
    panel.SetPanelParts({.leftRootObject = &left,
                         .centerRootObject = &center,
                         .rightRootObject = &right,
                         .canvasGroup = &group});
    return panel;
}

void BuildSampleScene(GameObject& root) {
    UI::Layout::MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    AddImage(root, "Bg", Place::Fill(), Color(0.20f, 0.22f, 0.27f, 1));

    UI::Scene::Sample::UI::SampleUIPanel& panel = BuildPanel(root);
    // The widgets stand beside the panel, active from the start: their set-up needs them awake.
    GameObject& right = AddPanel(root, "Widgets");
    SceneManager::Parts parts;
    parts.sampleUIPanel = &panel;
    parts.scrollListItem = SAMPLE_SCROLL_ITEM;
    parts.infiniteScroll =
        &AddPager<UI::Component::Scroll::InfiniteScroll>(right, "InfiniteScroll", {PAGER_X, PAGER_Y});
    parts.infiniteScrollLeftButton =
        AddButton(right, "InfiniteScrollLeftButton",
                  Place::At(ARROW, {PAGER_X - (ITEM.x + ARROW.x) / 2 - 10, PAGER_Y}), "<",
                  ButtonRole::Secondary)
            .button;
    parts.infiniteScrollRightButton =
        AddButton(right, "InfiniteScrollRightButton",
                  Place::At(ARROW, {PAGER_X + (ITEM.x + ARROW.x) / 2 + 10, PAGER_Y}), ">",
                  ButtonRole::Secondary)
            .button;
    parts.autoMoveInfiniteScroll = &AddPager<UI::Component::Scroll::AutoMoveInfiniteScroll>(
        right, "AutoMoveInfiniteScroll", {PAGER_X + 560, PAGER_Y});
    parts.singleToggleButton =
        &AddDeveloperToggle(right, "SingleToggleButton", "Toggle", Place::At(TOGGLE, {-140, TOGGLE_ROW_Y}));
    GameObject& groups = AddPanel(right, "Groups");
    parts.toggleButtonGroup =
        &groups.AddComponent<ToggleButtonGroup>(AddToggleRow(groups, "Toggle", TOGGLE_ROW_Y));
    GameObject& switches = AddPanel(right, "Switches");
    parts.switchButtonGroup =
        &switches.AddComponent<SwitchButtonGroup>(AddToggleRow(switches, "Switch", SWITCH_ROW_Y));

    // The dialog placed in the scene, above the panel; the frame goes above everything.
    GameObject& dialogRoot = AddPanel(root, "SingleButtonDialog");
    auto& dialog = dialogRoot.AddComponent<UI::Scene::Common::Dialog::SingleButtonDialog>();
    const UI::Layout::DialogFrameParts frame =
        UI::Layout::AddDialogFrame(dialogRoot, {.windowSize = {800, 450}});
    UI::Layout::BindDialogFrame(dialog, frame);
    dialog.SetTitle("Sample");
    dialog.SetMessage("サンプルダイアログ");
    const ButtonParts ok = AddButton(*frame.window, "Button", Place::At({320, 100}, {0, -125}), "OK");
    dialog.SetButtonParts({.button = ok.button, .buttonText = ok.label});
    parts.singleButtonDialog = &dialog;

    UI::Scene::Common::HeaderFooterController& headerFooter = UI::Layout::Frame::BuildFrame(root);
    auto& scene = GameObject::Create("SceneManager", &root)->AddComponent<SceneManager>();
    scene.SetParts(std::move(parts));
    scene.SetHeaderFooterController(&headerFooter);
}

}  // namespace

void RegisterSampleLayouts() {
    Platform::Engine::Templates::Register(SAMPLE_SCROLL_ITEM, &BuildScrollItem);
    RegisterDeveloperScene(DeveloperScenes::SAMPLE, SAMPLE_SCENE, &BuildSampleScene);
}

}  // namespace VRDA::DevTools::Scenes::Layout
