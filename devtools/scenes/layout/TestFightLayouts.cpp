/*
 * Builds the fight simulator's screen in code and registers it as a scene. Registration stores the
 * builder under the template name and gives the frame loop a callback that instantiates that
 * template. The builder then lays down canvas and background, has the log panel and its buttons
 * built, and hands the panel to the scene component. Widgets come before the components that point
 * to them, because parts are passed as plain addresses.
 */
#include "devtools/scenes/layout/TestFightLayouts.h"

#include <string>

#include "devtools/scenes/DeveloperScenes.h"
#include "devtools/scenes/test_fight/SceneManager.h"
#include "devtools/scenes/test_fight/ui/LogUIPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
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
using UI::Layout::ButtonParts;
using UI::Layout::ButtonRole;
using UI::Layout::Place;
using UI::Layout::TextStyle;
using UI::Scene::Test_Fight::SceneManager;
using UI::Scene::Test_Fight::UI::LogUIPanel;

constexpr Vector2 LOG_VIEW{1780, 860};
// Run and Clear stand 280 apart (-800 and -520), as do the two right-hand buttons (520 and 800),
// so a width of 260 leaves a gap of 20. Wider buttons need new positions too.
constexpr Vector2 BUTTON{260, 90};
constexpr float BUTTON_ROW_Y = -480;
constexpr int LOG_FONT_SIZE = 24;

// The handler's type is a template parameter, so a member function callable without arguments fits
// whatever it returns; the result is dropped. The listener keeps a reference to the panel, which
// must live as long as the button can be pressed.
template <class Handler>
void Bind(const ButtonParts& button, LogUIPanel& panel, Handler handler) {
    button.button->OnClick().AddListener([&panel, handler] { (panel.*handler)(); });
}

// The log: a masked view over the page text, which is sized to its text and scrolls both ways.
Platform::UI::Text& BuildLogView(GameObject& parent) {
    Platform::UI::Image& viewport =
        UI::Layout::TakePresses(AddImage(parent, "LogView", Place::At(LOG_VIEW, {0, 50}), Color(1, 1, 1, 1)));
    // The mask clips children to the image on its own object, and that white image is also the
    // ground behind the black text.
    viewport.GetGameObject().AddComponent<Platform::UI::Mask>();
    // The size is 1760 by 840. From the top left anchor, with y pointing up, {10, -10} means 10 to
    // the right and 10 down.
    Place top = Place::At({LOG_VIEW.x - 20, LOG_VIEW.y - 20}, {10, -10});
    top.anchor = {0, 1};
    Platform::UI::Text& text = AddText(viewport.GetGameObject(), "LogText", top, {},
                                       TextStyle{.fontSize = LOG_FONT_SIZE,
                                                 .color = Color::Black(),
                                                 .alignment = Platform::UI::TextAnchor::UpperLeft});
    text.SetSupportRichText(true);
    // Without wrapping, a long line runs on to the right instead of breaking, which is why the
    // view needs horizontal scrolling.
    text.SetHorizontalOverflow(Platform::UI::HorizontalWrapMode::Overflow);
    text.SetVerticalOverflow(Platform::UI::VerticalWrapMode::Overflow);
    if (Platform::Engine::RectTransform* rect = text.GetRectTransform()) {
        // A pivot at the top left keeps the first line in place when the rectangle changes size:
        // it grows right and down.
        rect->SetPivot({0, 1});
    }
    auto& scroll = viewport.GetGameObject().AddComponent<Platform::UI::ScrollRect>();
    scroll.SetViewport(viewport.GetRectTransform());
    scroll.SetContent(text.GetRectTransform());
    scroll.SetHorizontal(true);
    scroll.SetVertical(true);
    scroll.SetMovementType(Platform::UI::ScrollRect::MovementType::Clamped);
    return text;
}

LogUIPanel& BuildLogPanel(GameObject& root) {
    GameObject& panelRoot = AddPanel(root, "LogUIPanel");
    auto& group = panelRoot.AddComponent<Platform::UI::CanvasGroup>();
    GameObject& left = AddPanel(panelRoot, "LeftRoot");
    GameObject& center = AddPanel(panelRoot, "CenterRoot");
    GameObject& right = AddPanel(panelRoot, "RightRoot");

    Platform::UI::Text& logText = BuildLogView(center);
    Platform::UI::Text& pageText = AddText(center, "PageText", Place::At({240, 80}, {0, BUTTON_ROW_Y}), {},
                                           TextStyle{.fontSize = 40, .color = Color::White()});

    const ButtonParts previous = AddButton(
        left, "LeftButton", Place::At({120, BUTTON.y}, {-200, BUTTON_ROW_Y}), "＜", ButtonRole::Secondary);
    const ButtonParts next = AddButton(right, "RightButton", Place::At({120, BUTTON.y}, {200, BUTTON_ROW_Y}),
                                       "＞", ButtonRole::Secondary);
    const ButtonParts run = AddButton(left, "RunButton", Place::At(BUTTON, {-800, BUTTON_ROW_Y}), "実行");
    const ButtonParts clear = AddButton(left, "ClearButton", Place::At(BUTTON, {-520, BUTTON_ROW_Y}),
                                        "クリア", ButtonRole::Secondary);
    const ButtonParts output = AddButton(right, "LogOutputButton", Place::At(BUTTON, {520, BUTTON_ROW_Y}),
                                         "ログ出力", ButtonRole::Secondary);
    const ButtonParts folder =
        AddButton(right, "OpenJsonFolderButton", Place::At(BUTTON, {800, BUTTON_ROW_Y}), "フォルダ",
                  ButtonRole::Secondary);

    // Added after the widgets because both part sets take their addresses; clicks are bound last,
    // when the panel already has its parts.
    auto& panel = panelRoot.AddComponent<LogUIPanel>();
    panel.SetPanelParts({.leftRootObject = &left,
                         .centerRootObject = &center,
                         .rightRootObject = &right,
                         .canvasGroup = &group});
    panel.SetParts({.logText = &logText, .pageText = &pageText});
    Bind(run, panel, &LogUIPanel::OnClickRunButton);
    Bind(clear, panel, &LogUIPanel::OnClickTextLogClearButton);
    Bind(previous, panel, &LogUIPanel::OnClickLeftButton);
    Bind(next, panel, &LogUIPanel::OnClickRightButton);
    Bind(output, panel, &LogUIPanel::OnClickLogTextOutputButton);
    Bind(folder, panel, &LogUIPanel::OnClickOpenJsonFolderButton);
    return panel;
}

void BuildTestFightScene(GameObject& root) {
    UI::Layout::MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    AddImage(root, "Bg", Place::Fill(), Color(0.18f, 0.20f, 0.24f, 1));
    auto& scene = root.AddComponent<SceneManager>();
    LogUIPanel& panel = BuildLogPanel(root);
    scene.SetParts({.logUIPanel = &panel});
}

}  // namespace

void RegisterTestFightLayouts() {
    Platform::Engine::Templates::Register(TEST_FIGHT_SCENE, &BuildTestFightScene);
    // Spelled in full because plain SceneManager means the simulator's own component here. The
    // callback finds the template by name, so that name must be registered before the scene is
    // loaded.
    Platform::Engine::SceneManager::RegisterScene(std::string(DeveloperScenes::TEST_FIGHT), [] {
        Platform::Engine::Templates::Instantiate(TEST_FIGHT_SCENE);
    });
}

}  // namespace VRDA::DevTools::Scenes::Layout
