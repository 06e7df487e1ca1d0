/*
 * Builds the mypage scene's mission, receive, present box and caution dialogs as object trees,
 * together with the row and page dot templates they use. Each dialog builder adds the dialog
 * component to a new panel under the parent, binds the shared window frame to it, places the
 * controls, hands the dialog pointers to them and returns it. Rows are not built with a dialog:
 * the lists receive template names, so the registration has to run before a row or dot is
 * instantiated. Presses reach the mission and present rows, the present box and the caution dialog
 * through listeners attached here; other buttons are handed to their dialog as pointers.
 */
#include "ui/layout/mypage/MypageDialogs.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/scene/common/PageIndicator.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/ScrollListKit.h"
#include "ui/layout/shop/ShopLayouts.h"
#include "ui/scene/mypage/myp001/ui/CautionDialog.h"
#include "ui/scene/mypage/myp001/ui/RecieveDialog.h"
#include "ui/scene/mypage/myp001/ui/mission/Mission.h"
#include "ui/scene/mypage/myp001/ui/mission/MissionDialog.h"
#include "ui/scene/mypage/myp001/ui/presentbox/History.h"
#include "ui/scene/mypage/myp001/ui/presentbox/Present.h"
#include "ui/scene/mypage/myp001/ui/presentbox/PresentBoxDialog.h"
#include "ui/scene/mypage/myp001/ui/presentbox/ToggleChanger.h"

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

// Four mission rows of 130 with three gaps of 10 and the top padding of 6 come to 556, just inside
// the list's 560. The offsets in the builders are worked out for these sizes, so row, list and
// window have to change together.
constexpr Vector2 MISSION_WINDOW{1500, 900};
constexpr Vector2 MISSION_LIST{1400, 560};
constexpr Vector2 MISSION_ROW_SIZE{1360, 130};
constexpr Vector2 GAUGE{360, 16};
constexpr Vector2 RECIEVE_WINDOW{1000, 720};
constexpr Vector2 RECIEVE_LIST{800, 320};
constexpr Vector2 RECIEVE_ROW{780, 70};
constexpr Vector2 PRESENT_WINDOW{1600, 960};
// Three present rows fit whole, 6 + 3 * 130 + 2 * 10 = 416 of 480. A fourth begins at 426, so its
// upper 54 are in view as well.
constexpr Vector2 PRESENT_LIST{1400, 480};
constexpr Vector2 PRESENT_ROW_SIZE{1380, 130};
// The page indicator's on and off sprites are made 18 by 18 to match; change them together.
constexpr Vector2 PAGE_DOT{18, 18};
constexpr Vector2 CAUTION_WINDOW{900, 460};

// This and the next colour become sprites for the mission row's background, whose tint is white so
// that the sprite's colour shows unchanged.
const Color ROW_BG{1, 1, 1, 1};
const Color CLEARED_BG{1.0f, 0.95f, 0.78f, 1};
const Color GAUGE_BACK{0.8f, 0.82f, 0.86f, 1};
const Color GAUGE_FILL{0.3f, 0.75f, 0.4f, 1};
const Color MARK{0.9f, 0.3f, 0.35f, 1};
const Color BADGE{0.9f, 0.15f, 0.2f, 1};
const Color TAB_ON{0.25f, 0.55f, 0.95f, 1};
// A present row is dark, so that the quantity's light colour stands out.
const Color PRESENT_ROW_BG{0.2f, 0.25f, 0.36f, 1};
const Color ROW_TEXT{0.86f, 0.89f, 0.95f, 1};
const Color TAB_OFF{0.85f, 0.86f, 0.9f, 1};
const Color ORDER_ICON{0.35f, 0.38f, 0.45f, 1};
const Color TOGGLE_DISABLED{0.75f, 0.76f, 0.8f, 1};
// Pictures are drawn untinted: white until their picture has come.
const Color PICTURE{1, 1, 1, 1};

// The recycling list sits on the content, which grows from the view's top-left corner.
ScrollList AddList(GameObject& parent, const std::string& name, Vector2 size, Vector2 at) {
    const ScrollList list = AddScrollList(parent, name, Place::At(size, at));
    // The rows stand in a single column, so sideways scrolling is switched off. The returned
    // struct holds pointers into the tree, and the caller adds its recycling list to the content.
    list.scroll->SetHorizontal(false);
    return list;
}

// Around the row's centre x runs from -680 to 680: the icon covers -665 to -555, the description
// -460 to 140, the time left 140 to 460 and the button 470 to 650. Widening one of them means
// moving its neighbour.
void BuildMissionRow(GameObject& root) {
    MakeRect(root, Place::At(MISSION_ROW_SIZE));
    Platform::UI::Image& background = AddImage(root, "Bg", Place::Fill(), Color::White());
    auto& icon = Shop::AddItemIcon(root, Place::At({110, 110}, {-610, 0}));
    // The description leaves the rest of its line to the time left, which ends a space short of
    // the button and takes the longest time left ("あと4017日23時間59分") whole on its one line.
    Platform::UI::Text& description = AddText(root, "Description", Place::At({600, 50}, {-160, 32}), {},
                                              {.fontSize = 32, .alignment = TextAnchor::MiddleLeft});
    Platform::UI::Text& itemName = AddText(root, "ItemName", Place::At({420, 44}, {-250, -28}), {},
                                           {.fontSize = 28, .alignment = TextAnchor::MiddleLeft});
    Platform::UI::Text& limit = AddText(root, "LimitTime", Place::At({320, 40}, {300, 40}), {},
                                        {.fontSize = 26, .alignment = TextAnchor::MiddleRight});
    // Its count ends a space short of the gauge.
    Platform::UI::Text& progress = AddText(root, "Progress", Place::At({200, 40}, {-22, -10}), {},
                                           {.fontSize = 26, .alignment = TextAnchor::MiddleRight});
    // Track and fill share one place and size; the fill is added second and so covers the track as
    // far as it reaches.
    AddImage(root, "GaugeBack", Place::At(GAUGE, {270, -30}), GAUGE_BACK);
    Platform::UI::Image& gauge = AddImage(root, "Gauge", Place::At(GAUGE, {270, -30}), GAUGE_FILL);
    // The fill grows from its left edge.
    gauge.GetGameObject().GetRectTransform()->SetPivot({0, 0.5f});
    // With the pivot on the left edge, the position now means that edge, so it becomes 270 - 360 /
    // 2 = 90, where the track begins. Left at 270, the fill would start in the middle of the
    // track.
    gauge.GetGameObject().GetRectTransform()->SetAnchoredPosition({270 - GAUGE.x / 2, -30});
    // Beside the icon, before the description: over the icon's top it hid the reward's picture.
    GameObject& cleared = AddImage(root, "Cleared", Place::At({84, 36}, {-514, 32}), MARK).GetGameObject();
    AddText(cleared, "Text", Place::Fill(), "達成", {.fontSize = 22, .color = Color::White()});
    // This mark and the received one below start hidden and go to the row as whole objects, so
    // that picture and caption appear together.
    cleared.SetActive(false);
    const ButtonParts button = AddButton(root, "RecieveButton", Place::At({180, 80}, {560, 0}), "受け取る");
    // Drawn after the button and opaque, so a received row shows the mark alone in the button's place.
    GameObject& recieved =
        AddImage(root, "Recieved", Place::At({180, 80}, {560, 0}), {0.55f, 0.57f, 0.62f, 1}).GetGameObject();
    AddText(recieved, "Text", Place::Fill(), "受け取り済み", {.fontSize = 26, .color = Color::White()});
    recieved.SetActive(false);
    // The row is given both backgrounds as one-colour sprites; 8 by 8 is enough, as a single
    // colour stretches over the row without change.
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
    // The row component sits on the root, above the button that holds this listener, so the
    // reference outlasts this function.
    button.button->OnClick().AddListener([&row] { row.OnClickButton(); });
}

void BuildRecieveElement(GameObject& root) {
    MakeRect(root, Place::At(RECIEVE_ROW));
    AddImage(root, "Bg", Place::Fill(), {1, 1, 1, 1});
    // The two columns meet at x = 150: the name covers -370 to 150 and the quantity 150 to 370,
    // each 20 in from the row's edge at 390.
    Platform::UI::Text& name = AddText(root, "ItemName", Place::At({520, 60}, {-110, 0}), {},
                                       {.fontSize = 32, .alignment = TextAnchor::MiddleLeft});
    Platform::UI::Text& quantity = AddText(root, "ItemQuantity", Place::At({220, 60}, {260, 0}), {},
                                           {.fontSize = 32, .alignment = TextAnchor::MiddleRight});
    root.AddComponent<Home::RecieveElement>(
        Home::RecieveElement::Parts{.itemNameText = &name, .itemQuantityText = &quantity});
}

// A tab with its badge in the corner.
ToggleButton& AddTab(GameObject& parent, const std::string& name, const std::string& caption, float x,
                     GameObject** badge = nullptr) {
    const ButtonParts parts =
        AddButton(parent, name, Place::At({300, 80}, {x, 0}), caption, ButtonRole::Secondary);
    // The component gets the button's own image and label along with the two pictures, so a tab
    // needs no second object for its other state.
    auto& toggle = parts.button->GetGameObject().AddComponent<ToggleButton>(
        ToggleButton::Looks{.button = parts.button,
                            .targetImage = parts.image,
                            .text = parts.label,
                            .onImage = SolidSprite(TAB_ON, 8, 8),
                            .offImage = SolidSprite(TAB_OFF, 8, 8)});
    // Leaving the badge argument out gives a tab with no badge at all, as in the present box;
    // otherwise the caller's pointer is set to the badge, hidden at first. Being 30 across and
    // centred at (140, 34) on a 300 by 80 tab, it sticks out 5 past the right edge and 9 past the
    // top.
    if (badge == nullptr)
        return toggle;
    *badge = &AddImage(parts.button->GetGameObject(), "Badge", Place::At({30, 30}, {140, 34}), BADGE)
                  .GetGameObject();
    (*badge)->SetActive(false);
    return toggle;
}

// Pointers to components in the row's tree, null until AddPresentRowTexts fills in all four.
// Copying the struct copies no texts or pictures.
struct RowTexts {
    Platform::UI::Image* image = nullptr;
    Platform::UI::Text* name = nullptr;
    Platform::UI::Text* description = nullptr;
    Platform::UI::Text* acquired = nullptr;
};

// What a present row and a history row share: the icon, the name with its quantity, the reason
// and the arrival time.
RowTexts AddPresentRowTexts(GameObject& root) {
    // The icon covers x from -675 to -565, the name and description start at -550, and the arrival
    // time ends at 440. That leaves 490 to 670 for the button a present row adds, inside the row's
    // edge at 690.
    MakeRect(root, Place::At(PRESENT_ROW_SIZE));
    AddImage(root, "Bg", Place::Fill(), PRESENT_ROW_BG);
    RowTexts texts;
    texts.image = &AddImage(root, "ItemImage", Place::At({110, 110}, {-620, 0}), PICTURE);
    texts.name = &AddText(root, "ItemName", Place::At({640, 50}, {-230, 30}), {},
                          {.fontSize = 30, .color = Color::White(), .alignment = TextAnchor::MiddleLeft});
    texts.description = &AddText(root, "ItemDescription", Place::At({640, 44}, {-230, -28}), {},
                                 {.fontSize = 24, .color = ROW_TEXT, .alignment = TextAnchor::MiddleLeft});
    texts.acquired = &AddText(root, "AcquiredDate", Place::At({360, 40}, {260, 30}), {},
                              {.fontSize = 24, .color = ROW_TEXT, .alignment = TextAnchor::MiddleRight});
    return texts;
}

void BuildPresentRow(GameObject& root) {
    const RowTexts texts = AddPresentRowTexts(root);
    // Takes the arrival time's column and the description's line, at y = -28. A history row leaves
    // this place empty.
    Platform::UI::Text& limit =
        AddText(root, "LimitTime", Place::At({360, 40}, {260, -28}), {},
                {.fontSize = 24, .color = ROW_TEXT, .alignment = TextAnchor::MiddleRight});
    const ButtonParts button = AddButton(root, "RecieveButton", Place::At({180, 80}, {580, 0}), "受け取る");
    auto& row = root.AddComponent<Home::PresentBox::Present>(
        Home::PresentBox::Present::Parts{.itemNameText = texts.name,
                                         .itemDescriptionText = texts.description,
                                         .acquiredDateText = texts.acquired,
                                         .limitTimeText = &limit,
                                         .itemImage = texts.image});
    button.button->OnClick().AddPersistentListener([&row] { row.OnClickButton(); });
}

// The shared texts and picture are the whole of this row: it has no time limit and no button, and
// so needs no listener.
void BuildHistoryRow(GameObject& root) {
    const RowTexts texts = AddPresentRowTexts(root);
    root.AddComponent<Home::PresentBox::History>(
        Home::PresentBox::History::Parts{.itemNameText = texts.name,
                                         .itemDescriptionText = texts.description,
                                         .acquiredDateText = texts.acquired,
                                         .itemImage = texts.image});
}

void BuildPageDot(GameObject& root) {
    MakeRect(root, Place::At(PAGE_DOT));
    // The image is left without a sprite or colour here; the page indicator is given the on and
    // off pictures instead.
    root.AddComponent<Platform::UI::Image>();
}

// The label is returned beside the toggle so that the caller can move it or hand it on, as the
// sort toggle's caller does.
struct ToggleParts {
    Platform::UI::Toggle* toggle = nullptr;
    Platform::UI::Text* label = nullptr;
};

// A toggle in a secondary button's face that greys out while it cannot be used.
ToggleParts AddToggle(GameObject& parent, const std::string& name, const Place& place,
                      const std::string& label) {
    // Fill, rim and label colour come from the secondary button's face, so a change to that face
    // carries over to the toggles.
    const ButtonFace& face = FaceOf(ButtonRole::Secondary);
    Platform::UI::Image& image = TakePresses(AddImage(parent, name, place, face.fill));
    image.SetRim(BUTTON_RIM_WIDTH, face.rim);
    // A white sprite leaves the face's fill as the colour seen, since sprite and tint are
    // multiplied.
    image.SetSprite(SolidSprite(Color::White(), 8, 8));
    GameObject& object = image.GetGameObject();
    auto& toggle = object.AddComponent<Platform::UI::Toggle>();
    // The image drawn is also the toggle's target graphic and the one ToggleChanger receives, so
    // they all act on a single picture.
    toggle.SetTargetGraphic(&image);
    Platform::UI::Text& text =
        AddText(object, "Text", Place::Fill(), label, {.fontSize = 30, .color = face.label});
    object.AddComponent<Home::PresentBox::ToggleChanger>(
        Home::PresentBox::ToggleChanger::Parts{.image = &image,
                                               .toggle = &toggle,
                                               .text = &text,
                                               .disableSprite = SolidSprite(TOGGLE_DISABLED, 8, 8)});
    return {&toggle, &text};
}

}  // namespace

// Has to run before a list or the page indicator instantiates anything, as they are given these
// templates by name. The dialogs themselves are not registered: their owner calls the builders
// below with a parent.
void RegisterMypageDialogTemplates() {
    RegisterDialogAnimator();
    Templates::Register(MISSION_ROW, BuildMissionRow);
    Templates::Register(RECIEVE_ELEMENT, BuildRecieveElement);
    Templates::Register(PRESENT_ROW, BuildPresentRow);
    Templates::Register(HISTORY_ROW, BuildHistoryRow);
    Templates::Register(PRESENT_PAGE_DOT, BuildPageDot);
}

Home::Mission::MissionDialog& BuildMissionDialog(GameObject& parent) {
    GameObject& root = AddPanel(parent, "MissionDialog");
    // The component comes before the frame, because BindDialogFrame joins a finished frame to a
    // dialog that already exists. The other builders keep the same order.
    auto& dialog = root.AddComponent<Home::Mission::MissionDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = MISSION_WINDOW, .withMessage = false});
    BindDialogFrame(dialog, frame);
    GameObject& tabs = AddPanel(*frame.window, "Tabs", Place::At({1300, 80}, {0, 300}));
    GameObject* badges[4] = {};
    // A braced list is evaluated from left to right, so the tabs are created in the order written
    // and each toggle's index matches its badge's. The tabs are 300 wide and stand 320 apart,
    // which leaves gaps of 20; the outer edges at 630 stay inside the panel's 650.
    std::vector<ToggleButton*> toggles{&AddTab(tabs, "MainTab", "メイン", -480, &badges[0]),
                                       &AddTab(tabs, "DailyTab", "デイリー", -160, &badges[1]),
                                       &AddTab(tabs, "BeginnerTab", "ビギナー", 160, &badges[2]),
                                       &AddTab(tabs, "EventTab", "イベント", 480, &badges[3])};
    // These two are taken before the vector is moved into the group, since its elements cannot be
    // counted on after std::move. The dialog receives them besides the group, which gives it the
    // whole tab object.
    GameObject& beginnerTab = toggles[2]->GetGameObject();
    GameObject& eventTab = toggles[3]->GetGameObject();
    auto& group = tabs.AddComponent<ToggleButtonGroup>(std::move(toggles));
    // The list and the buttons keep a gap between them: a list of four rows ended on the buttons' top.
    const ScrollList list = AddList(*frame.window, "List", MISSION_LIST, {0, -30});
    // Rows come 140 apart, so at most five can touch the 560 high view at once, one fewer than the
    // six given here. The dialog is handed the same template name below, and the two have to
    // agree.
    auto& scroll = list.content->AddComponent<ItemRecyclingScroll>(
        ItemRecyclingScroll::Settings{.scrollRect = list.scroll,
                                      .padding = {.top = 6, .bottom = 6},
                                      .spacing = {0, 10},
                                      .itemTemplate = MISSION_ROW,
                                      .instantateItemInOneLine = 6,
                                      .lineCount = 1,
                                      .direction = ItemRecyclingScroll::Direction::Vertical});
    // The centre is -450 + 65 = -385, so the 100 high buttons span -435 to -335 and stay 25 below
    // the list, which ends at -310.
    const float buttonY = -MISSION_WINDOW.y / 2 + 65;
    const ButtonParts left = AddButton(*frame.window, "LeftButton", Place::At({320, 100}, {-220, buttonY}),
                                       {}, ButtonRole::Secondary);
    const ButtonParts right = AddButton(*frame.window, "RightButton", Place::At({320, 100}, {220, buttonY}));
    dialog.SetButtonParts({.leftButton = left.button,
                           .rightButton = right.button,
                           .leftButtonText = left.label,
                           .rightButtonText = right.label});
    // The badges go over by index, in the order the tabs were made. The right button is passed as
    // rightButton above and as recieveButton here: it is one object, so a change made through
    // either pointer affects both uses.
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
    // The reserve is 320 + 180 = 500 of the window's 720. Counted from the bottom at -360 it
    // reaches y = 140, which is 40 above the list's top, and it grows with the list because it is
    // derived from the list's height.
    const DialogFrameParts frame =
        AddDialogFrame(root, {.windowSize = RECIEVE_WINDOW, .bottomReserve = RECIEVE_LIST.y + 180});
    BindDialogFrame(dialog, frame);
    const ScrollList list = AddList(*frame.window, "List", RECIEVE_LIST, {0, -60});
    // With no padding, four rows take 4 * 70 + 3 * 10 = 310 of the view's 320.
    auto& scroll = list.content->AddComponent<ItemRecyclingScroll>(
        ItemRecyclingScroll::Settings{.scrollRect = list.scroll,
                                      .padding = {},
                                      .spacing = {0, 10},
                                      .itemTemplate = RECIEVE_ELEMENT,
                                      .instantateItemInOneLine = 6,
                                      .lineCount = 1,
                                      .direction = ItemRecyclingScroll::Direction::Vertical});
    // The centre is -360 + 80 = -280, so the button's top at -230 lies 10 below the end of the
    // list at -220.
    const ButtonParts button =
        AddButton(*frame.window, "Button", Place::At({320, 100}, {0, -RECIEVE_WINDOW.y / 2 + 80}));
    dialog.SetButtonParts({.button = button.button, .buttonText = button.label});
    dialog.SetRecieveParts(
        {.scroll = &scroll, .scrollRect = list.scroll, .item = RECIEVE_ELEMENT, .rowParent = list.content});
    return dialog;
}

}  // namespace VRDA::UI::Layout::Mypage

namespace VRDA::UI::Layout::Mypage {

// The window from the top: title, the tab's note, the tabs with the count and the order toggle,
// the list between its page arrows, the page dots, and the bottom row with the receive-all note,
// receive-all and close.
Home::PresentBox::PresentBoxDialog& BuildPresentBoxDialog(GameObject& parent) {
    GameObject& root = AddPanel(parent, "PresentBoxDialog");
    auto& dialog = root.AddComponent<Home::PresentBox::PresentBoxDialog>();
    // The reserve takes the window's height less the title and a strip of 70, which is the room
    // left for the tab's note. Everything under that strip is placed by hand below.
    const DialogFrameParts frame = AddDialogFrame(
        root, {.windowSize = PRESENT_WINDOW, .bottomReserve = PRESENT_WINDOW.y - DIALOG_TITLE_HEIGHT - 70});
    BindDialogFrame(dialog, frame);
    GameObject& window = *frame.window;
    // The window's upper edge, at 480. The rows of controls are placed from it, so they keep their
    // distance from the edge if the window's height changes.
    const float top = PRESENT_WINDOW.y / 2;

    GameObject& tabs = AddPanel(window, "Tabs", Place::At({640, 80}, {-420, top - 220}));
    // No badge is asked for, so these tabs have none. The panel's centre is at -420, which puts
    // the tabs at -580 and -260 in the window.
    std::vector<ToggleButton*> toggles{&AddTab(tabs, "PresentTab", "プレゼント", -160),
                                       &AddTab(tabs, "HistoryTab", "受け取り履歴", 160)};
    auto& group = tabs.AddComponent<ToggleButtonGroup>(std::move(toggles));
    Platform::UI::Text& number = AddText(window, "Number", Place::At({300, 60}, {230, top - 220}), {},
                                         {.fontSize = 32, .alignment = TextAnchor::MiddleRight});
    // Made without a caption; the dialog receives the label along with the toggle and can set the
    // text itself.
    const ToggleParts sort = AddToggle(window, "SortButton", Place::At({260, 80}, {590, top - 220}), {});
    // The label fills the toggle, so this shifts its whole area 20 to the right, away from the
    // order icon, whose right edge is at -96 + 12 = -84.
    sort.label->GetGameObject().GetRectTransform()->SetAnchoredPosition({20, 0});
    // The two order icons stand in the same place with the old one hidden, so exactly one is seen
    // at first. As children of the toggle they move and disappear with it.
    GameObject& newOrder =
        AddImage(sort.toggle->GetGameObject(), "NewOrderIcon", Place::At({24, 24}, {-96, 0}), ORDER_ICON)
            .GetGameObject();
    GameObject& oldOrder =
        AddImage(sort.toggle->GetGameObject(), "OldOrderIcon", Place::At({24, 12}, {-96, 0}), ORDER_ICON)
            .GetGameObject();
    oldOrder.SetActive(false);
    const ToggleParts refine =
        AddToggle(window, "RefineButton", Place::At({260, 80}, {300, top - 300}), "期限あり");
    // Hidden at first, though it is handed to the dialog and given its listener below just like
    // the sort toggle.
    refine.toggle->GetGameObject().SetActive(false);

    // This gives 480 - 290 - 240 = -50, so the list runs from 190 down to -290 and starts 30 below
    // the tabs. The empty text, the arrows and the dots are placed from the same value and follow
    // the list when it moves.
    const float listY = top - 290 - PRESENT_LIST.y / 2;
    // Both lists get the same place and settings and differ in name and row template. The pair
    // returned holds the list's handles and its recycling component; copying it copies pointers,
    // not the objects in the window.
    const auto addRows = [&window, listY](const char* name, const char* row) {
        const ScrollList list = AddList(window, name, PRESENT_LIST, {0, listY});
        auto& scroll = list.content->AddComponent<ItemRecyclingScroll>(
            ItemRecyclingScroll::Settings{.scrollRect = list.scroll,
                                          .padding = {.top = 6, .bottom = 6},
                                          .spacing = {0, 10},
                                          .itemTemplate = row,
                                          .instantateItemInOneLine = 6,
                                          .lineCount = 1,
                                          .direction = ItemRecyclingScroll::Direction::Vertical});
        return std::pair{list, &scroll};
    };
    const auto [presents, presentScroll] = addRows("PresentList", PRESENT_ROW);
    const auto [history, historyScroll] = addRows("HistoryList", HISTORY_ROW);
    // Presents and history lie exactly on top of each other, so one view has to be hidden.
    // Switching off the view takes the rows inside it along.
    history.view->SetActive(false);
    Platform::UI::Text& empty =
        AddText(window, "EmptyText", Place::At({PRESENT_LIST.x, 80}, {0, listY}), {}, {.fontSize = 34});
    // Stands at the list's centre, where rows would be drawn, and so starts hidden.
    empty.GetGameObject().SetActive(false);

    // The panel is as wide as the window so that the arrows can stand outside the list: the left
    // one covers -785 to -715 and the list begins at -700, with the right one mirrored. Hiding
    // this one panel hides both arrows.
    GameObject& arrows = AddPanel(window, "Arrow", Place::At({PRESENT_WINDOW.x, 120}, {0, listY}));
    const ButtonParts left =
        AddButton(arrows, "LeftArrow", Place::At({70, 120}, {-PRESENT_WINDOW.x / 2 + 50, 0}), "<",
                  ButtonRole::Secondary);
    const ButtonParts right =
        AddButton(arrows, "RightArrow", Place::At({70, 120}, {PRESENT_WINDOW.x / 2 - 50, 0}), ">",
                  ButtonRole::Secondary);
    arrows.SetActive(false);

    GameObject& dots =
        AddPanel(window, "PageIndicator", Place::At({600, 24}, {0, listY - PRESENT_LIST.y / 2 - 24}));
    // A dot of 18 and a gap of 12 take 30, so the 600 wide panel has room for 20 dots: 20 * 18 +
    // 19 * 12 = 588. One more would need 618 and run past it.
    auto& dotRow = dots.AddComponent<Platform::UI::HorizontalLayoutGroup>();
    dotRow.SetSpacing(12);
    dotRow.SetChildAlignment(TextAnchor::MiddleCenter);
    // With expansion on, the layout would spread the dots over the whole panel; with it off they
    // stay a tight group around the middle.
    dotRow.SetChildForceExpandWidth(false);
    dotRow.SetChildForceExpandHeight(false);
    // The base dot hangs under the window and not under the dot row, so the layout does not count
    // it among the dots.
    GameObject& dotBase = AddPanel(window, "DotBase", Place::At(PAGE_DOT));
    dotBase.SetActive(false);
    // The indicator sits on the dot row and is given that same object as the parent for its dots,
    // so the layout group above arranges them.
    auto& indicator = dots.AddComponent<Scene::Common::PageIndicator>(
        Scene::Common::PageIndicator::Parts{.pageBaseObj = &dotBase,
                                            .pageBaseTemplate = PRESENT_PAGE_DOT,
                                            .parentTransForm = &dots,
                                            .onSprite = SolidSprite(TAB_ON, 18, 18),
                                            .offSprite = SolidSprite({0.55f, 0.57f, 0.62f, 1}, 18, 18)});

    // The centre is -480 + 80 = -400, so the buttons reach up to -350 and clear the dots, which
    // end at -326. Across the row the note ends at 10, receive-all covers 40 to 360 and close 410
    // to 730.
    const float buttonY = -top + 80;
    GameObject& second = AddPanel(window, "SecondMessage", Place::At({760, 80}, {-370, buttonY}));
    Platform::UI::Text& secondText =
        AddText(second, "Text", Place::Fill(), {}, {.fontSize = 26, .alignment = TextAnchor::MiddleLeft});
    const ButtonParts recieve = AddButton(window, "RecieveButton", Place::At({320, 100}, {200, buttonY}));
    const ButtonParts close =
        AddButton(window, "Button", Place::At({320, 100}, {570, buttonY}), {}, ButtonRole::Secondary);

    // Close goes to the dialog through its button parts and gets no listener in this function,
    // unlike receive-all, the arrows and the toggles.
    dialog.SetButtonParts({.button = close.button, .buttonText = close.label});
    dialog.SetPresentBoxParts({.emptyText = &empty,
                               .numberText = &number,
                               .sortButton = sort.toggle,
                               .sortButtonText = sort.label,
                               .changeButtonGroup = &group,
                               .refineButton = refine.toggle,
                               .recieveButton = recieve.button,
                               .recieveButtonText = recieve.label,
                               .presentScroll = presentScroll,
                               .historyScroll = historyScroll,
                               .present = PRESENT_ROW,
                               .history = HISTORY_ROW,
                               .presentRowParent = presents.content,
                               .historyRowParent = history.content,
                               .presentView = presents.view,
                               .historyView = history.view,
                               .oldOrderIconObject = &oldOrder,
                               .newOrderIconObject = &newOrder,
                               .pageIndicator = &indicator,
                               .arrow = &arrows,
                               .secondMessage = &second,
                               .secondMessageText = &secondText});
    // Attached once the dialog has its parts, so that no handler can run before those pointers are
    // set. The listeners refer to the dialog component on the root, above all these controls, and
    // not to a local object.
    recieve.button->OnClick().AddPersistentListener([&dialog] { dialog.OnPresentRecieve(); });
    left.button->OnClick().AddPersistentListener([&dialog] { dialog.OnClickLeftButton(); });
    right.button->OnClick().AddPersistentListener([&dialog] { dialog.OnClickRightButton(); });
    sort.toggle->OnValueChanged().AddPersistentListener([&dialog](bool isOn) { dialog.OnSort(isOn); });
    // OnRefine takes a second argument that OnSort does not have; a change coming from the toggle
    // passes true for it.
    refine.toggle->OnValueChanged().AddPersistentListener(
        [&dialog](bool isOn) { dialog.OnRefine(isOn, true); });
    return dialog;
}

Home::CautionDialog& BuildCautionDialog(GameObject& parent) {
    GameObject& root = AddPanel(parent, "CautionDialog");
    auto& dialog = root.AddComponent<Home::CautionDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = CAUTION_WINDOW, .withMessage = false});
    BindDialogFrame(dialog, frame);
    // The text covers y from -60 to 100 and the button -200 to -100, as its centre is -230 + 80 =
    // -150. That leaves 40 between them.
    Platform::UI::Text& caution =
        AddText(*frame.window, "Caution", Place::At({800, 160}, {0, 20}), {}, {.fontSize = 30});
    const ButtonParts button =
        AddButton(*frame.window, "Button", Place::At({320, 100}, {0, -CAUTION_WINDOW.y / 2 + 80}), "閉じる");
    // This dialog gets the button's label but not the button, so the press has to come in through
    // the listener below; without it the dialog would not learn of the press.
    dialog.SetCautionParts({.buttonText = button.label, .cautionText = &caution});
    button.button->OnClick().AddPersistentListener([&dialog] { dialog.OnClickButton(); });
    return dialog;
}

}  // namespace VRDA::UI::Layout::Mypage
