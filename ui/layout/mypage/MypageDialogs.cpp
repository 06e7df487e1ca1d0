#include "ui/layout/mypage/MypageDialogs.h"

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/shop/ShopLayouts.h"
#include "ui/scene/mypage/myp001/ui/RecieveDialog.h"
#include "ui/scene/mypage/myp001/ui/mission/Mission.h"
#include "ui/scene/mypage/myp001/ui/mission/MissionDialog.h"

namespace VRDA::UI::Layout::Mypage {

namespace {

using Component::Button::ToggleButton;
using Component::Button::ToggleButtonGroup;
using Component::Scroll::ItemRecyclingScroll;
using Platform::Engine::GameObject;
using Platform::Engine::Templates;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Platform::UI::TextAnchor;
namespace Home = Scene::Mypage::MYP001::UI;

constexpr Vector2 MISSION_WINDOW{1500, 900};
constexpr Vector2 MISSION_LIST{1400, 560};
constexpr Vector2 MISSION_ROW_SIZE{1360, 130};
constexpr Vector2 GAUGE{360, 16};
constexpr Vector2 RECIEVE_WINDOW{1000, 720};
constexpr Vector2 RECIEVE_LIST{800, 320};
constexpr Vector2 RECIEVE_ROW{780, 70};

const Color ROW_BG{1, 1, 1, 1};
const Color CLEARED_BG{1.0f, 0.95f, 0.78f, 1};
const Color GAUGE_BACK{0.8f, 0.82f, 0.86f, 1};
const Color GAUGE_FILL{0.3f, 0.75f, 0.4f, 1};
const Color MARK{0.9f, 0.3f, 0.35f, 1};
const Color BADGE{0.9f, 0.15f, 0.2f, 1};

struct List {
    Platform::UI::ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;
    GameObject* view = nullptr;
};

List AddList(GameObject& parent, const std::string& name, Vector2 size, Vector2 at) {
    GameObject& view = AddPanel(parent, name, Place::At(size, at));
    view.AddComponent<Platform::UI::Image>().SetColor(Color::Clear());
    view.AddComponent<Platform::UI::Mask>();
    auto& scroll = view.AddComponent<Platform::UI::ScrollRect>();
    // The recycling list sits on the content, which grows from the view's top-left corner.
    GameObject& content = AddPanel(view, "Content", Place::At(size));
    Platform::Engine::RectTransform& rect = *content.GetRectTransform();
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({0, 0});
    scroll.SetContent(content.GetRectTransform());
    scroll.SetViewport(view.GetRectTransform());
    scroll.SetHorizontal(false);
    return {&scroll, &content, &view};
}

void BuildMissionRow(GameObject& root) {
    MakeRect(root, Place::At(MISSION_ROW_SIZE));
    Platform::UI::Image& background = AddImage(root, "Bg", Place::Fill(), Color::White());
    auto& icon = Shop::AddItemIcon(root, Place::At({110, 110}, {-610, 0}));
    Platform::UI::Text& description = AddText(root, "Description", Place::At({760, 50}, {-150, 32}), {},
                                              {.fontSize = 32, .alignment = TextAnchor::MiddleLeft});
    Platform::UI::Text& itemName = AddText(root, "ItemName", Place::At({420, 44}, {-320, -28}), {},
                                           {.fontSize = 28, .alignment = TextAnchor::MiddleLeft});
    Platform::UI::Text& limit = AddText(root, "LimitTime", Place::At({220, 40}, {360, 40}), {},
                                        {.fontSize = 26, .alignment = TextAnchor::MiddleRight});
    Platform::UI::Text& progress = AddText(root, "Progress", Place::At({200, 40}, {-10, -10}), {},
                                           {.fontSize = 26, .alignment = TextAnchor::MiddleRight});
    AddImage(root, "GaugeBack", Place::At(GAUGE, {270, -30}), GAUGE_BACK).SetRaycastTarget(false);
    Platform::UI::Image& gauge = AddImage(root, "Gauge", Place::At(GAUGE, {270, -30}), GAUGE_FILL);
    gauge.SetRaycastTarget(false);
    // The fill grows from its left edge.
    gauge.GetGameObject().GetRectTransform()->SetPivot({0, 0.5f});
    gauge.GetGameObject().GetRectTransform()->SetAnchoredPosition({270 - GAUGE.x / 2, -30});
    GameObject& cleared = AddImage(root, "Cleared", Place::At({120, 40}, {-610, 50}), MARK).GetGameObject();
    AddText(cleared, "Text", Place::Fill(), "達成", {.fontSize = 24, .color = Color::White()});
    cleared.SetActive(false);
    GameObject& recieved =
        AddImage(root, "Recieved", Place::At({180, 80}, {560, 0}), {0.55f, 0.57f, 0.62f, 1}).GetGameObject();
    AddText(recieved, "Text", Place::Fill(), "受け取り済み", {.fontSize = 26, .color = Color::White()});
    recieved.SetActive(false);
    const ButtonParts button = AddButton(root, "RecieveButton", Place::At({180, 80}, {560, 0}), "受け取る");
    auto& row = root.AddComponent<Home::Mission::Mission>(
        Home::Mission::Mission::Parts{.icon = &icon,
                                      .descriptionText = &description,
                                      .itemNameText = &itemName,
                                      .limitTimeText = &limit,
                                      .progressText = &progress,
                                      .progressGauge = &gauge,
                                      .background = &background,
                                      .normalBack = SolidSprite(ROW_BG, 8, 8),
                                      .clearedBack = SolidSprite(CLEARED_BG, 8, 8),
                                      .cleared = &cleared,
                                      .recieved = &recieved,
                                      .recieveButton = button.button,
                                      .recieveButtonText = button.label});
    button.button->OnClick().AddListener([&row] { row.OnClickButton(); });
}

void BuildRecieveElement(GameObject& root) {
    MakeRect(root, Place::At(RECIEVE_ROW));
    AddImage(root, "Bg", Place::Fill(), {1, 1, 1, 1}).SetRaycastTarget(false);
    Platform::UI::Text& name = AddText(root, "ItemName", Place::At({520, 60}, {-110, 0}), {},
                                       {.fontSize = 32, .alignment = TextAnchor::MiddleLeft});
    Platform::UI::Text& quantity = AddText(root, "ItemQuantity", Place::At({220, 60}, {260, 0}), {},
                                           {.fontSize = 32, .alignment = TextAnchor::MiddleRight});
    root.AddComponent<Home::RecieveElement>(
        Home::RecieveElement::Parts{.itemNameText = &name, .itemQuantityText = &quantity});
}

// A tab with its badge in the corner.
ToggleButton& AddTab(GameObject& parent, const std::string& name, const std::string& caption, float x,
                     GameObject** badge) {
    const ButtonParts parts =
        AddButton(parent, name, Place::At({300, 80}, {x, 0}), caption, ButtonRole::Secondary);
    auto& toggle = parts.button->GetGameObject().AddComponent<ToggleButton>(
        ToggleButton::Looks{.button = parts.button,
                            .targetImage = parts.image,
                            .text = parts.label,
                            .onImage = SolidSprite({0.25f, 0.55f, 0.95f, 1}, 8, 8),
                            .offImage = SolidSprite({0.85f, 0.86f, 0.9f, 1}, 8, 8)});
    *badge = &AddImage(parts.button->GetGameObject(), "Badge", Place::At({30, 30}, {140, 34}), BADGE)
                  .GetGameObject();
    (*badge)->SetActive(false);
    return toggle;
}

}  // namespace

void RegisterMypageDialogTemplates() {
    RegisterDialogAnimator();
    Templates::Register(MISSION_ROW, BuildMissionRow);
    Templates::Register(RECIEVE_ELEMENT, BuildRecieveElement);
}

Home::Mission::MissionDialog& BuildMissionDialog(GameObject& parent) {
    GameObject& root = AddPanel(parent, "MissionDialog");
    auto& dialog = root.AddComponent<Home::Mission::MissionDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = MISSION_WINDOW, .withMessage = false});
    BindDialogFrame(dialog, frame);
    GameObject& tabs = AddPanel(*frame.window, "Tabs", Place::At({1300, 80}, {0, 300}));
    GameObject* badges[4] = {};
    std::vector<ToggleButton*> toggles{&AddTab(tabs, "MainTab", "メイン", -480, &badges[0]),
                                       &AddTab(tabs, "DailyTab", "デイリー", -160, &badges[1]),
                                       &AddTab(tabs, "BeginnerTab", "ビギナー", 160, &badges[2]),
                                       &AddTab(tabs, "EventTab", "イベント", 480, &badges[3])};
    GameObject& beginnerTab = toggles[2]->GetGameObject();
    GameObject& eventTab = toggles[3]->GetGameObject();
    auto& group = tabs.AddComponent<ToggleButtonGroup>(std::move(toggles));
    const List list = AddList(*frame.window, "List", MISSION_LIST, {0, -40});
    auto& scroll = list.content->AddComponent<ItemRecyclingScroll>(
        ItemRecyclingScroll::Settings{.scrollRect = list.scroll,
                                      .padding = {.top = 6, .bottom = 6},
                                      .spacing = {0, 10},
                                      .itemTemplate = MISSION_ROW,
                                      .instantateItemInOneLine = 6,
                                      .lineCount = 1,
                                      .direction = ItemRecyclingScroll::Direction::Vertical});
    const float buttonY = -MISSION_WINDOW.y / 2 + 80;
    const ButtonParts left = AddButton(*frame.window, "LeftButton", Place::At({320, 100}, {-220, buttonY}),
                                       {}, ButtonRole::Secondary);
    const ButtonParts right = AddButton(*frame.window, "RightButton", Place::At({320, 100}, {220, buttonY}));
    dialog.SetButtonParts({.leftButton = left.button,
                           .rightButton = right.button,
                           .leftButtonText = left.label,
                           .rightButtonText = right.label});
    dialog.SetMissionParts({.mainTabBadge = badges[0],
                            .dailyTabBadge = badges[1],
                            .beggigerTabBadge = badges[2],
                            .eventTabBadge = badges[3],
                            .scroll = &scroll,
                            .mission = MISSION_ROW,
                            .rowParent = list.content,
                            .toggleButtonGroup = &group,
                            .beggigerTab = &beginnerTab,
                            .eventTab = &eventTab,
                            .recieveButton = right.button});
    return dialog;
}

Home::RecieveDialog& BuildRecieveDialog(GameObject& parent) {
    GameObject& root = AddPanel(parent, "RecieveDialog");
    auto& dialog = root.AddComponent<Home::RecieveDialog>();
    const DialogFrameParts frame =
        AddDialogFrame(root, {.windowSize = RECIEVE_WINDOW, .bottomReserve = RECIEVE_LIST.y + 180});
    BindDialogFrame(dialog, frame);
    const List list = AddList(*frame.window, "List", RECIEVE_LIST, {0, -60});
    auto& scroll = list.content->AddComponent<ItemRecyclingScroll>(
        ItemRecyclingScroll::Settings{.scrollRect = list.scroll,
                                      .padding = {},
                                      .spacing = {0, 10},
                                      .itemTemplate = RECIEVE_ELEMENT,
                                      .instantateItemInOneLine = 6,
                                      .lineCount = 1,
                                      .direction = ItemRecyclingScroll::Direction::Vertical});
    const ButtonParts button =
        AddButton(*frame.window, "Button", Place::At({320, 100}, {0, -RECIEVE_WINDOW.y / 2 + 80}));
    dialog.SetButtonParts({.button = button.button, .buttonText = button.label});
    dialog.SetRecieveParts(
        {.scroll = &scroll, .scrollRect = list.scroll, .item = RECIEVE_ELEMENT, .rowParent = list.content});
    return dialog;
}

}  // namespace VRDA::UI::Layout::Mypage
