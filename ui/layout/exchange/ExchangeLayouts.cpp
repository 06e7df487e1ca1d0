/*
 * Builds the exchange scene's object tree: a menu panel, two item lists and two dialogs, handed to
 * one scene manager. The panels are built straight into the scene, while menu buttons, item rows
 * and dialogs are templates reached by name. A builder creates its objects, collects pointers to
 * them and passes these to a component, so texts left empty here are for that component to fill.
 * Later children lie over earlier ones, which makes the order of calls the order of layers.
 * RegisterExchangeLayouts must run before the scene is loaded.
 */
#include "ui/layout/exchange/ExchangeLayouts.h"

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/LongTapDetector.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/component/scroll/ItemRecyclingUpDataOutsideComponent.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/frame/FrameLayouts.h"
#include "ui/layout/shop/ShopLayouts.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/exchange/kou001/SceneManager.h"
#include "ui/scene/exchange/kou001/ui/CompleteDialog.h"
#include "ui/scene/exchange/kou001/ui/ExchangeButton.h"
#include "ui/scene/exchange/kou001/ui/ExchangeDialog.h"
#include "ui/scene/exchange/kou001/ui/ExchangeItemButton.h"
#include "ui/scene/exchange/kou001/ui/ExchangeMenuPanel.h"
#include "ui/scene/exchange/kou001/ui/ItemExchangePanel.h"

namespace VRDA::UI::Layout::Exchange {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Platform::UI::TextAnchor;
namespace ExchangeUI = Scene::Exchange::KOU001::UI;
using Scroll = ::VRDA::UI::Component::Scroll::ItemRecyclingScroll;

constexpr Vector2 MENU_BUTTON{900, 150};
constexpr Vector2 MENU_LIST{960, 640};
// A row is 60 narrower than ITEM_LIST, which BuildItemList turns into a left padding of (1560 -
// 1500) / 2 = 30 so that rows stand centred.
constexpr Vector2 ITEM_ROW{1500, 150};
constexpr Vector2 ITEM_LIST{1560, 640};
constexpr Vector2 DIALOG_BUTTON{320, 100};
constexpr Vector2 STEP_BUTTON{110, 110};

const Color PANEL{1, 1, 1, 0.85f};
// The two kinds of point keep these colours in the menu, the rows and the dialog, so a mark reads
// the same in each place.
const Color FIGHT_STAR{0.95f, 0.75f, 0.20f, 1};
const Color EVENT_POINT{0.30f, 0.75f, 0.55f, 1};
const Color BALLOON{1.0f, 0.98f, 0.88f, 1};

// Builds an entry of the exchange menu. The component sits on the root and the click arrives at
// the inner button, so the listener at the end leads from one to the other.
void BuildExchangeButton(GameObject& root) {
    MakeRect(root, Place::At(MENU_BUTTON));
    const ButtonParts face = AddButton(root, "Button", Place::Fill(), {}, ButtonRole::Secondary);
    // The name sits right of the mark, so that a long one never runs under it.
    face.label->SetFontSize(36);
    Platform::Engine::RectTransform& label = *face.label->GetGameObject().GetRectTransform();
    // The anchors are drawn to one point first, because a size delta is added to the span between
    // them; with no span it is the size itself, 900 - 160 = 740 wide. Centred at 60, the label
    // runs from -310 to 430, while the mark ends at -370 + 45 = -325.
    label.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    label.SetSizeDelta({MENU_BUTTON.x - 160, MENU_BUTTON.y});
    label.SetAnchoredPosition({60, 0});
    // Both marks share one place and are built active. ExchangeButton receives the two objects, so
    // the choice between them is left to it.
    GameObject& item = AddImage(face.button->GetGameObject(), "ItemExchangeImage",
                                Place::At({90, 90}, {-370, 0}), FIGHT_STAR)
                           .GetGameObject();
    GameObject& event = AddImage(face.button->GetGameObject(), "EventExchangeImage",
                                 Place::At({90, 90}, {-370, 0}), EVENT_POINT)
                            .GetGameObject();
    auto& button = root.AddComponent<ExchangeUI::ExchangeButton>();
    button.SetParts({.text = face.label, .itemExchangeImage = &item, .eventExchangeImage = &event});
    face.button->OnClick().AddPersistentListener([&button] { (void)button.OnClickButton(); });
}

// Builds a row that serves both item lists. The visible parts hang under the button's object, so
// they lie on its face, while the components that drive the row stay on the root.
void BuildItemRow(GameObject& root) {
    MakeRect(root, Place::At(ITEM_ROW));
    root.AddComponent<::VRDA::UI::Component::Scroll::ItemRecyclingUpDataOutsideComponent>();
    const ButtonParts face = AddButton(root, "Button", Place::Fill(), {}, ButtonRole::Secondary);
    GameObject& body = face.button->GetGameObject();
    auto& icon = Shop::AddItemIcon(body, Place::At({120, 120}, {-660, 0}));
    auto& name = AddText(body, "NameText", Place::At({700, 60}, {-180, 30}), {},
                         {.fontSize = 36, .alignment = TextAnchor::MiddleLeft});
    // Star and point mark lie on the same spot, because a price is in one kind of point or the
    // other. Their right edge is at -475 and the price begins at -320 - 150 = -470, so one price
    // text serves both.
    GameObject& star =
        AddImage(body, "FightStarImage", Place::At({50, 50}, {-500, -35}), FIGHT_STAR).GetGameObject();
    GameObject& point =
        AddImage(body, "EventPointImage", Place::At({50, 50}, {-500, -35}), EVENT_POINT).GetGameObject();
    auto& price = AddText(body, "PriceText", Place::At({300, 50}, {-320, -35}), {},
                          {.fontSize = 32, .alignment = TextAnchor::MiddleLeft});
    // Caption and number sit in one panel, so hiding it takes both away at once. The panel ends at
    // -10 and the label above it starts at 13, so the two can show together.
    GameObject& stock = AddPanel(body, "Stock", Place::At({300, 50}, {480, -35}));
    AddText(stock, "Label", Place::At({140, 50}, {-80, 0}), "残り",
            {.fontSize = 28, .alignment = TextAnchor::MiddleRight});
    auto& stockText = AddText(stock, "StockText", Place::At({140, 50}, {70, 0}), {},
                              {.fontSize = 32, .alignment = TextAnchor::MiddleLeft});
    GameObject& once =
        AddImage(body, "StockOneDay", Place::At({200, 44}, {480, 35}), {0.85f, 0.30f, 0.45f, 1})
            .GetGameObject();
    AddText(once, "Text", Place::Fill(), "1回限り", {.fontSize = 26, .color = Color::White()});
    // Added last and stretched over the face, so once active it dims the row's contents beneath
    // its text.
    GameObject& close = AddImage(body, "Close", Place::Fill(), {0, 0, 0, 0.55f}).GetGameObject();
    AddText(close, "Text", Place::Fill(), "交換済み", {.fontSize = 44, .color = Color::White()});
    // The starting state is a plain row: no stock shown, no once-only label, not closed. The row
    // component receives these objects and can switch them on for its item.
    stock.SetActive(false);
    once.SetActive(false);
    close.SetActive(false);
    auto& row = root.AddComponent<ExchangeUI::ExchangeItemButton>();
    row.SetParts({.icon = &icon,
                  .nameText = &name,
                  .priceText = &price,
                  .fightStarImage = &star,
                  .eventPointImage = &point,
                  .stockText = &stockText,
                  .stock = &stock,
                  .stockOneDay = &once,
                  .close = &close});
    face.button->OnClick().AddPersistentListener([&row] { (void)row.OnClickButton(); });
}

// A stepper button with its long tap, both calling the same step.
Platform::UI::Button& AddStepper(GameObject& parent, const char* name, const char* label, Vector2 position,
                                 ExchangeUI::ExchangeDialog& dialog,
                                 void (ExchangeUI::ExchangeDialog::*step)()) {
    // The step comes in as a member pointer, which lets one helper serve both plus and minus.
    const ButtonParts button = AddButton(parent, name, Place::At(STEP_BUTTON, position), label);
    button.label->SetFontSize(56);
    // Tap and long tap are both taken from the detector, and the button's own OnClick gets no
    // listener here. Adding the step there too could count one press twice.
    auto& detector =
        button.button->GetGameObject().AddComponent<::VRDA::UI::Component::Button::LongTapDetector>();
    // The dialog is captured by reference and the step by value, since step is a parameter that is
    // gone once this function returns.
    detector.OnTap().AddPersistentListener([&dialog, step] { (dialog.*step)(); });
    detector.OnLongTap().AddPersistentListener([&dialog, step] { (dialog.*step)(); });
    return *button.button;
}

// Builds the dialog in which the quantity is chosen. The component is added first because the
// steppers need a reference to it, but its parts arrive with the last statement, so its handlers
// can rely on them only after this function has finished.
void BuildExchangeDialog(GameObject& root) {
    auto& dialog = root.AddComponent<ExchangeUI::ExchangeDialog>();
    constexpr Vector2 window{1300, 860};
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = window, .withMessage = false});
    BindDialogFrame(dialog, frame);
    GameObject& body = *frame.window;
    // With x = 160 + 40 = 200 each button ends 40 from the middle, so they stand 80 apart; y =
    // -430 + 100 = -330 leaves 50 beneath them.
    const float x = DIALOG_BUTTON.x / 2 + 40;
    const float y = -window.y / 2 + DIALOG_BUTTON.y;
    const ButtonParts left =
        AddButton(body, "LeftButton", Place::At(DIALOG_BUTTON, {-x, y}), {}, ButtonRole::Secondary);
    const ButtonParts right = AddButton(body, "RightButton", Place::At(DIALOG_BUTTON, {x, y}));
    dialog.SetButtonParts({.leftButton = left.button,
                           .rightButton = right.button,
                           .leftButtonText = left.label,
                           .rightButtonText = right.label});

    ExchangeUI::ExchangeDialog::Parts parts;
    // Above the point rows, whose captions start under the icon's column.
    parts.icon = &Shop::AddItemIcon(body, Place::At({160, 160}, {-480, 250}));
    parts.itemName = &AddText(body, "ItemName", Place::At({800, 70}, {120, 250}), {},
                              {.fontSize = 40, .alignment = TextAnchor::MiddleLeft});
    // Both marks stand on one spot in the first point row, as in the item row. The caption's box
    // begins at -330 - 180 = -510 and the mark at -275, so the mark follows the caption's text.
    parts.fightStarImage =
        &AddImage(body, "FightStarImage", Place::At({50, 50}, {-250, 150}), FIGHT_STAR).GetGameObject();
    parts.eventPointImage =
        &AddImage(body, "EventPointImage", Place::At({50, 50}, {-250, 150}), EVENT_POINT).GetGameObject();
    // Adds a caption and a number on one line and returns just the number, the part that changes.
    // Its y parameter hides the y of the buttons above. The caption's object is named after the
    // number, so NeedPoint gets a NeedPointLabel.
    const auto row = [&body](const char* label, float y, const char* name) -> Platform::UI::Text& {
        AddText(body, std::string(name) + "Label", Place::At({360, 60}, {-330, y}), label,
                {.fontSize = 32, .alignment = TextAnchor::MiddleLeft});
        return AddText(body, name, Place::At({260, 60}, {60, y}), "0",
                       {.fontSize = 34, .alignment = TextAnchor::MiddleRight});
    };
    // The rows follow in steps of 80. Where a second number is added, the first ends at 60 + 130 =
    // 190, the arrow spans 220 to 300 and the second begins at 310.
    parts.needPoint = &row("必要ポイント", 150, "NeedPoint");
    parts.havePointBefore = &row("所持ポイント", 70, "HavePointBefore");
    AddText(body, "Arrow", Place::At({80, 60}, {260, 70}), "→", {.fontSize = 34});
    parts.havePointAfter = &AddText(body, "HavePointAfter", Place::At({220, 60}, {420, 70}), "0",
                                    {.fontSize = 34, .alignment = TextAnchor::MiddleRight});
    // The count chosen reads after its arrow, as the balance after the exchange does above it.
    parts.exchangeQuantityBefore = &row("交換数", -10, "ExchangeQuantityBefore");
    AddText(body, "QuantityArrow", Place::At({80, 60}, {260, -10}), "→", {.fontSize = 34});
    parts.exchangeQuantityAfter = &AddText(body, "ExchangeQuantityAfter", Place::At({220, 60}, {420, -10}),
                                           "0", {.fontSize = 34, .alignment = TextAnchor::MiddleRight});
    // At y = -120 the steppers span -65 to -175, between the quantity row, which ends at -40, and
    // the bottom buttons, which start at -280.
    parts.minusButton = &AddStepper(body, "MinusButton", "－", {-90, -120}, dialog,
                                    &ExchangeUI::ExchangeDialog::OnCliskMinusButton);
    parts.plusButton = &AddStepper(body, "PlusButton", "＋", {90, -120}, dialog,
                                   &ExchangeUI::ExchangeDialog::OnCliskPlusButton);
    // The right button is handed over a second time, beside SetButtonParts, as the button that
    // carries out the exchange.
    parts.exchangeButton = right.button;
    // Plus and minus share one sprite for the on look and one for the off look. The on colour is
    // read from the primary button's face, so the steppers follow when that style changes.
    parts.plusOnSprite = SolidSprite(FaceOf(ButtonRole::Primary).fill, 4, 4);
    parts.minusOnSprite = parts.plusOnSprite;
    parts.plusOffSprite = SolidSprite({0.70f, 0.72f, 0.78f, 1}, 4, 4);
    parts.minusOffSprite = parts.plusOffSprite;
    dialog.SetExchangeParts(std::move(parts));
}

// Builds the closing message of an exchange. It keeps the frame's message, which the exchange
// dialog leaves out, and has a single button. The icon ends at -220 and the name starts at -160,
// and the icon's lower edge at -120 stays above the button's top at -350 + 100 + 50 = -200.
void BuildCompleteDialog(GameObject& root) {
    auto& dialog = root.AddComponent<ExchangeUI::CompleteDialog>();
    constexpr Vector2 window{1100, 700};
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = window});
    BindDialogFrame(dialog, frame);
    GameObject& body = *frame.window;
    const ButtonParts button =
        AddButton(body, "Button", Place::At(DIALOG_BUTTON, {0, -window.y / 2 + DIALOG_BUTTON.y}));
    dialog.SetButtonParts({.button = button.button, .buttonText = button.label});
    auto& icon = Shop::AddItemIcon(body, Place::At({160, 160}, {-300, -40}));
    auto& name = AddText(body, "ItemNameText", Place::At({560, 70}, {120, -40}), {},
                         {.fontSize = 40, .alignment = TextAnchor::MiddleLeft});
    dialog.SetCompleteParts({.icon = &icon, .itemNameText = &name});
}

// Gives a panel its three side objects and a canvas group. The left and right sides are returned
// through the pointer references because callers may fill them; the centre can be reached through
// the panel's parts. It has to run before PanelParts is read.
void SidePanels(GameObject& panelObject, VRDA::UI::Common::UIPanelBase& panel, GameObject*& left,
                GameObject*& right) {
    left = &AddPanel(panelObject, "Left");
    GameObject& center = AddPanel(panelObject, "Center");
    right = &AddPanel(panelObject, "Right");
    // The group sits on the object above the three sides, so it acts on them together.
    auto& group = panelObject.AddComponent<Platform::UI::CanvasGroup>();
    panel.SetPanelParts({.leftRootObject = left,
                         .centerRootObject = &center,
                         .rightRootObject = right,
                         .canvasGroup = &group});
}

// A masked view with its content at the top, scrolled vertically.
Platform::UI::ScrollRect& AddList(GameObject& parent, Vector2 size, Vector2 position, GameObject*& content) {
    GameObject& view = AddPanel(parent, "List", Place::At(size, position));
    // The clear image gives the mask a shape to cut by without drawing a ground behind the rows.
    view.AddComponent<Platform::UI::Image>().SetColor(Color::Clear());
    view.AddComponent<Platform::UI::Mask>();
    auto& scroll = view.AddComponent<Platform::UI::ScrollRect>();
    // The content is also an output: the menu puts a layout column on it, and the item lists pass
    // it to their panel.
    content = &AddPanel(view, "Content", Place::At(size));
    // Anchors and pivot at the top left with a position of zero pin the content's upper corner to
    // the view's, so added height runs downwards and the list opens at its first row.
    content->GetRectTransform()->SetAnchors({0, 1}, {0, 1});
    content->GetRectTransform()->SetPivot({0, 1});
    content->GetRectTransform()->SetAnchoredPosition({0, 0});
    scroll.SetContent(content->GetRectTransform());
    scroll.SetViewport(view.GetRectTransform());
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    return scroll;
}

// Builds the menu, with the speaking character on the left and a scrolling column on the right. No
// entry is made here: the panel gets the template name EXCHANGE_BUTTON to make them from.
ExchangeUI::ExchangeMenuPanel& BuildMenu(GameObject& root) {
    GameObject& panelObject = AddPanel(root, "ExchangeMenuPanel");
    auto& panel = panelObject.AddComponent<ExchangeUI::ExchangeMenuPanel>();
    GameObject* left = nullptr;
    GameObject* right = nullptr;
    SidePanels(panelObject, panel, left, right);
    auto& character =
        AddImage(*left, "CharacterImage", Place::At({560, 700}, {-600, -90}), {0.55f, 0.45f, 0.75f, 1});
    // The balloon spans 85 to 255 and lies over the upper part of the picture, which spans -440 to
    // 260; the name plate covers its foot. Both are added after the picture, which keeps them in
    // front.
    GameObject& balloon =
        AddImage(*left, "Balloon", Place::At({640, 170}, {-600, 170}), BALLOON).GetGameObject();
    auto& speech = AddText(balloon, "CharacterSpeechText", Place::At({600, 150}), {}, {.fontSize = 32});
    GameObject& plate =
        AddImage(*left, "NamePlate", Place::At({360, 70}, {-600, -400}), {0.10f, 0.08f, 0.20f, 0.85f})
            .GetGameObject();
    auto& name =
        AddText(plate, "CharacterNameText", Place::Fill(), {}, {.fontSize = 34, .color = Color::White()});
    GameObject* content = nullptr;
    Platform::UI::ScrollRect& scroll = AddList(*right, MENU_LIST, {330, -40}, content);
    auto& column = content->AddComponent<Platform::UI::VerticalLayoutGroup>();
    column.SetSpacing(24);
    column.SetPadding({.top = 20, .bottom = 20});
    column.SetChildAlignment(TextAnchor::UpperCenter);
    // The column neither sets nor stretches a button's size, so each keeps its own 900 by 150 and
    // is merely stacked with 24 between.
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);
    panel.SetMenuParts({.characterNameText = &name,
                        .characterSpeechText = &speech,
                        .characterImage = &character,
                        .scrollRect = &scroll,
                        .exchange = EXCHANGE_BUTTON});
    return panel;
}

// Builds the item panel and the event panel, which differ here in type, object name and list
// height. P has to convert to UIPanelBase for SidePanels and offer a SetListParts with the fields
// used below.
template <class P>
P& BuildItemList(GameObject& root, const char* name, float listY) {
    GameObject& panelObject = AddPanel(root, name);
    auto& panel = panelObject.AddComponent<P>();
    GameObject* left = nullptr;
    GameObject* right = nullptr;
    SidePanels(panelObject, panel, left, right);
    GameObject* content = nullptr;
    Platform::UI::ScrollRect& scroll = AddList(*right, ITEM_LIST, {0, listY}, content);
    // Rows of 150 with a gap of 16 repeat every 166. At most five can show in the view's 640,
    // since a sixth would need 4 * 150 + 5 * 16 = 680 between the first and the last, so a count
    // of six leaves one to spare. A taller list or lower rows would need a larger count.
    auto& recycling = scroll.GetGameObject().AddComponent<Scroll>(
        Scroll::Settings{.scrollRect = &scroll,
                         .padding = {.left = (ITEM_LIST.x - ITEM_ROW.x) / 2, .top = 10, .bottom = 10},
                         .spacing = {0, 16},
                         .itemTemplate = EXCHANGE_ITEM_ROW,
                         .instantateItemInOneLine = 6,
                         .lineCount = 1,
                         .direction = Scroll::Direction::Vertical});
    panel.SetListParts({.scroll = &recycling, .item = EXCHANGE_ITEM_ROW, .content = content});
    return panel;
}

// Builds the panels, then the frame, then the dialogs, so the dialogs lie over header and footer
// and the panels beneath them. The manager is made last and receives pointers to these objects.
void BuildExchangeScene(GameObject& root) {
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    AddImage(root, "Bg", Place::Fill(), {0.18f, 0.16f, 0.30f, 1});
    auto& menu = BuildMenu(root);
    auto& items = BuildItemList<ExchangeUI::ItemExchangePanel>(root, "ItemExchangePanel", -60);
    // The event list sits 40 lower than the item list to make room for its header: its top is at
    // -100 + 320 = 220 and the header's lower edge at 290 - 35 = 255. At -60 the top would reach
    // 260, into the header.
    auto& events = BuildItemList<ExchangeUI::EventExchangePanel>(root, "EventExchangePanel", -100);
    // The header hangs on the event panel's right side, next to the list, so it belongs to that
    // panel. The root is the fallback for a side that is not set; SidePanels sets it during
    // BuildItemList.
    GameObject& header =
        AddImage(events.PanelParts().rightRootObject ? *events.PanelParts().rightRootObject : root,
                 "EventHeader", Place::At({ITEM_LIST.x, 70}, {0, 290}), PANEL)
            .GetGameObject();
    auto& limit = AddText(header, "LimitDateText", Place::At({600, 60}, {-420, 0}), {},
                          {.fontSize = 32, .alignment = TextAnchor::MiddleLeft});
    // This mark is not kept in a pointer, because the header shows event points alone and has no
    // second kind to switch to.
    AddImage(header, "EventPointImage", Place::At({50, 50}, {300, 0}), EVENT_POINT);
    auto& point = AddText(header, "PointText", Place::At({360, 60}, {540, 0}), {},
                          {.fontSize = 34, .alignment = TextAnchor::MiddleRight});
    events.SetEventParts({.limitDateText = &limit, .pointText = &point});
    Scene::Common::HeaderFooterController& frame = Frame::BuildFrame(root);

    Scene::Exchange::KOU001::SceneManager::Parts scene;
    scene.exchangeMenuPanel = &menu;
    scene.itemExchangePanel = &items;
    scene.eventExchangePanel = &events;
    // The component is looked up on the instantiated object itself, which is where
    // BuildExchangeDialog adds it; the complete dialog works the same way. Moving the component to
    // a child object would break the lookup.
    GameObject* dialog = Platform::Engine::Templates::Instantiate(EXCHANGE_DIALOG, &root);
    scene.exchangeDialog = dialog->GetComponent<ExchangeUI::ExchangeDialog>();
    GameObject* complete = Platform::Engine::Templates::Instantiate(EXCHANGE_COMPLETE_DIALOG, &root);
    scene.completeDialog = complete->GetComponent<ExchangeUI::CompleteDialog>();
    auto& manager =
        GameObject::Create("SceneManager", &root)->AddComponent<Scene::Exchange::KOU001::SceneManager>();
    manager.SetParts(scene);
    manager.SetHeaderFooterController(&frame);
}

}  // namespace

// Call this before the scene is loaded: BuildExchangeScene makes its dialogs by template name, and
// the panels hold the names of the button and row templates for their entries.
void RegisterExchangeLayouts() {
    using Platform::Engine::Templates;
    Templates::Register(EXCHANGE_BUTTON, BuildExchangeButton);
    Templates::Register(EXCHANGE_ITEM_ROW, BuildItemRow);
    Templates::Register(EXCHANGE_DIALOG, BuildExchangeDialog);
    Templates::Register(EXCHANGE_COMPLETE_DIALOG, BuildCompleteDialog);
    Templates::Register(EXCHANGE_SCENE, BuildExchangeScene);
    // The scene name doubles as the template name, so loading the scene runs BuildExchangeScene on
    // a new object without a parent.
    Platform::Engine::SceneManager::RegisterScene(
        EXCHANGE_SCENE, [] { Platform::Engine::Templates::Instantiate(EXCHANGE_SCENE); });
}

}  // namespace VRDA::UI::Layout::Exchange
