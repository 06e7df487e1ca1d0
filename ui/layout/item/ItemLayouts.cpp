/*
 * Builds the item screen and its two detail dialogs as trees of game objects, and registers each
 * under the template name that other code asks for. Builders share one pattern: lay out the
 * children, add the controlling component, then hand it pointers to the parts it drives. The scene
 * builder puts the list panel, the header and footer frame and both dialogs under one root, and
 * gives them to the scene's manager last, once they exist. List rows are not built with the scene;
 * the list gets the row template's name instead. Registration has to run before the scene or any
 * of these templates is requested.
 */
#include "ui/layout/item/ItemLayouts.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/scene/common/item/ItemIcon.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/ScrollListKit.h"
#include "ui/layout/frame/FrameLayouts.h"
#include "ui/layout/shop/ShopLayouts.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/item/ite001/SceneManager.h"
#include "ui/scene/item/ite001/ui/ConsumeItemDetailDialog.h"
#include "ui/scene/item/ite001/ui/ItemButton.h"
#include "ui/scene/item/ite001/ui/ItemListPanel.h"
#include "ui/scene/item/ite001/ui/NomalItemDetailDialog.h"
#include "ui/shell/scene/shop/ui/IDiffConfirmationDialog.h"

namespace VRDA::UI::Layout::Item {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Scene::Item::ITE001::UI::ItemButton;
using Scene::Item::ITE001::UI::ItemListPanel;
using ::VRDA::UI::Component::Button::ToggleButton;
using ::VRDA::UI::Component::Button::ToggleButtonGroup;
using ::VRDA::UI::Component::Scroll::ItemRecyclingScroll;

// Size of the detail dialogs' buttons; their positions are derived from it too, so a change here
// also moves them.
constexpr Vector2 BUTTON{320, 100};
// The icon leaves (150 - 130) / 2 = 10 above and below it in the row. The row height also bears on
// how many rows the list needs.
constexpr Vector2 ROW{1400, 150};
constexpr Vector2 ROW_ICON{130, 130};
// Between the navigation bar under the header and the footer.
constexpr Vector2 LIST{1400, 580};
// Tabs are placed by hand at a step of 320, so this width leaves a gap of 20; widening it past 320
// makes neighbours overlap.
constexpr Vector2 TAB{300, 90};
// Rows the list view shows at once, and one more for the row entering while it scrolls.
constexpr std::int32_t ROWS_IN_VIEW = 5;
const Color BACKGROUND{0.93f, 0.94f, 0.97f, 1};

// One row: the whole row is the button, with the icon, the name and the time left on it.
void BuildItemButton(GameObject& root) {
    // Builds the row template's content on the given root. The texts start empty, and the
    // ItemButton component receives pointers to them.
    MakeRect(root, Place::At(ROW));
    const ButtonParts face = AddButton(root, "Button", Place::Fill(), {}, ButtonRole::Secondary);
    GameObject& row = face.button->GetGameObject();
    // Offsets run from the row's centre: the icon spans x -675 to -545, and the texts, 900 wide
    // around -60, start at -510, which leaves 35 between them.
    auto& icon = Shop::AddItemIcon(row, Place::At(ROW_ICON, {-610, 0}));
    // The shared tile hangs its count below a smaller icon's edge: in the row it sits inside the
    // icon's bottom right corner, clear of the picture's frame.
    Platform::Engine::RectTransform& count = *icon.GetParts().quantityFrame->GetRectTransform();
    // Works out to 114 by 44, centred 37 below the icon's middle (-65 + 28). It therefore ends at
    // -59, 6 above the icon's bottom edge at -65.
    count.SetSizeDelta({ROW_ICON.x - 16, 44});
    count.SetAnchoredPosition({0, -ROW_ICON.y / 2 + 28});
    icon.GetParts().quantity->SetAlignment(Platform::UI::TextAnchor::MiddleRight);
    auto& name = AddText(row, "NameText", Place::At({900, 60}, {-60, 25}), {},
                         {.fontSize = 40, .alignment = Platform::UI::TextAnchor::MiddleLeft});
    // The name covers y -5 to 55 and this line -60 to -10, so the two stay 5 apart within the
    // row's half height of 75.
    auto& limit = AddText(row, "LimitText", Place::At({900, 50}, {-60, -35}), {},
                          {.fontSize = 30, .alignment = Platform::UI::TextAnchor::MiddleLeft});
    auto& button = root.AddComponent<ItemButton>(
        ItemButton::Parts{.icon = &icon, .nameText = &name, .limitText = &limit, .button = face.button});
    // The listener keeps a reference to the component on the root, so that component has to live
    // as long as the button beneath it can be clicked. The cast drops the call's result on
    // purpose.
    face.button->OnClick().AddListener([&button] { (void)button.OnClickButton(); });
}

// Makes one tab from an ordinary button: the ToggleButton sits on the button's own object and
// takes its image and label, along with a picture for each state.
ToggleButton& AddTab(GameObject& parent, std::string name, float x, std::string caption) {
    const ButtonParts parts =
        AddButton(parent, std::move(name), Place::At(TAB, {x, 0}), std::move(caption), ButtonRole::Secondary);
    // Static, so both pictures are made on the first call and reused for every later tab.
    static const auto on = Shop::SolidPicture(64, 140, 242);
    static const auto off = Shop::SolidPicture(217, 219, 230);
    return parts.button->GetGameObject().AddComponent<ToggleButton>(
        ToggleButton::Looks{.button = parts.button,
                            .targetImage = parts.image,
                            .text = parts.label,
                            .onImage = on,
                            .offImage = off});
}

// Builds the tabs, the list and the empty message in the centre panel, then wires them to one
// ItemListPanel. The left and right panels get no content here but are still passed on as the
// panel's side roots.
ItemListPanel& BuildItemListPanel(GameObject& parent) {
    GameObject& panelObject = AddPanel(parent, "ItemListPanel");
    GameObject& left = AddPanel(panelObject, "Left");
    GameObject& center = AddPanel(panelObject, "Center");
    GameObject& right = AddPanel(panelObject, "Right");
    auto& group = panelObject.AddComponent<Platform::UI::CanvasGroup>();

    // The bar covers y 215 to 305 and the list's top edge is at 200, so 15 stays free between
    // them. Moving or resizing either one means checking the other.
    GameObject& tabs = AddPanel(center, "Tabs", Place::At({1000, TAB.y}, {-250, 260}));
    ToggleButton& consume = AddTab(tabs, "ConsumeTab", -340, "消費アイテム");
    ToggleButton& strengthening = AddTab(tabs, "StrengtheningTab", -20, "強化素材");
    ToggleButton& present = AddTab(tabs, "PresentTab", 300, "プレゼント");
    // The group receives the tabs in the order they stand on screen, left to right; keep the
    // vector in step when adding or moving a tab.
    auto& toggles =
        tabs.AddComponent<ToggleButtonGroup>(std::vector<ToggleButton*>{&consume, &strengthening, &present});

    const ScrollList rows = AddScrollList(center, "List", Place::At(LIST, {0, -90}));
    // Five rows are enough for this height: with a sliver of one row at each end, three whole rows
    // and four gaps take 3 * 150 + 4 * 16 = 514 of the 580. A sixth would need 680. Recheck the
    // count when the row, the spacing or the list height changes.
    auto& list = rows.view->AddComponent<ItemRecyclingScroll>(
        ItemRecyclingScroll::Settings{.scrollRect = rows.scroll,
                                      .padding = {.top = 10, .bottom = 10},
                                      .spacing = {0, 16},
                                      .itemTemplate = ITEM_BUTTON,
                                      .instantateItemInOneLine = ROWS_IN_VIEW,
                                      .lineCount = 1,
                                      .direction = ItemRecyclingScroll::Direction::Vertical});
    // Shares the list's centre at y -90, so the message appears in the middle of the list area. It
    // starts hidden, and the panel receives the pointer to it.
    GameObject& empty = AddPanel(center, "EmptyMessage", Place::At({1000, 80}, {0, -90}));
    AddText(empty, "Text", Place::Fill(), "所持しているアイテムはありません", {.fontSize = 36});
    empty.SetActive(false);

    // The row template's name goes to the panel as well as to the scroll above; both must name the
    // same registered template.
    auto& panel = panelObject.AddComponent<ItemListPanel>(ItemListPanel::Parts{
        .toggleButtonGroup = &toggles,
        .presentTab = &present.GetGameObject(),
        .scroll = &list,
        .itemTemplate = ITEM_BUTTON,
        .contentTransform = rows.content->GetRectTransform(),
        .emptyMessage = &empty,
    });
    panel.SetPanelParts({.leftRootObject = &left,
                         .centerRootObject = &center,
                         .rightRootObject = &right,
                         .canvasGroup = &group});
    return panel;
}

// Builds the whole screen on one root, backdrop first and dialogs after the frame.
void BuildItemScene(GameObject& root) {
    using Scene::Item::ITE001::UI::ConsumeItemDetailDialog;
    using Scene::Item::ITE001::UI::NomalItemDetailDialog;
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    AddImage(root, "Bg", Place::Fill(), BACKGROUND);
    ItemListPanel& panel = BuildItemListPanel(root);
    Scene::Common::HeaderFooterController& frame = Frame::BuildFrame(root);
    // The dialog builders work on any root, so here they run directly on child panels instead of
    // going through the registered templates. They must run before the manager's parts are set,
    // because the GetComponent calls there look up the components these builders add.
    GameObject& nomal = AddPanel(root, "NomalItemDetailDialog");
    BuildNomalItemDetailDialog(nomal);
    GameObject& consume = AddPanel(root, "ConsumeItemDetailDialog");
    BuildConsumeItemDetailDialog(consume);
    auto& scene =
        GameObject::Create("SceneManager", &root)->AddComponent<Scene::Item::ITE001::SceneManager>();
    // Both detail dialogs are passed as live components, while the confirmation dialog is passed
    // as a template name and no object is built for it here.
    scene.SetParts({
        .itemListPanel = &panel,
        .nomalItemDetailDialog = nomal.GetComponent<NomalItemDetailDialog>(),
        .consumeItemDetailDialog = consume.GetComponent<ConsumeItemDetailDialog>(),
        .diffConfirmDialogTemplate = std::string(Scene::Shop::UI::IDiffConfirmationDialog::TEMPLATE_NAME),
    });
    scene.SetHeaderFooterController(&frame);
}

// An item detail's frame: no title bar, since no title is given for it and the item's icon and name
// head the dialog; the description below them, over the button row.
DialogFrameParts AddDetailFrame(GameObject& root, Vector2 window) {
    // Shared by both detail dialogs, which place their icon, name and buttons around this text
    // box.
    DialogFrameParts frame = AddDialogFrame(root, {.windowSize = window, .withTitle = false});
    // The frame may come without a message text, in which case there is nothing to place. For the
    // 1200 by 760 window the box is 1120 by 320 and spans y 100 down to -220: below the icon,
    // which ends at 140, and above the buttons, which start at -230.
    if (frame.message != nullptr) {
        Platform::Engine::RectTransform& text = *frame.message->GetGameObject().GetRectTransform();
        text.SetSizeDelta({window.x - 80, 320});
        text.SetAnchoredPosition({0, -60});
    }
    return frame;
}

}  // namespace

// Fills the root the caller supplies, so the same code serves the scene's own panel and the
// registered template. The window and the icon, name and limit places repeat those of the other
// detail dialog; change both to keep them alike.
void BuildConsumeItemDetailDialog(GameObject& root) {
    using Scene::Item::ITE001::UI::ConsumeItemDetailDialog;
    auto& dialog = root.AddComponent<ConsumeItemDetailDialog>();
    constexpr Vector2 window{1200, 760};
    const DialogFrameParts frame = AddDetailFrame(root, window);
    BindDialogFrame(dialog, frame);
    GameObject& w = *frame.window;
    auto& icon = Shop::AddItemIcon(w, Place::At({180, 180}, {-420, 230}));
    auto& name = AddText(w, "NameText", Place::At({700, 60}, {60, 270}), {},
                         {.alignment = Platform::UI::TextAnchor::MiddleLeft});
    auto& limit = AddText(w, "LimitText", Place::At({700, 50}, {60, 200}), {},
                          {.fontSize = 28, .alignment = Platform::UI::TextAnchor::MiddleLeft});
    dialog.SetDetailParts({.icon = &icon, .nameText = &name, .limitText = &limit});
    // Gives 200, half a button plus 40, so the two buttons stand 80 apart around the window's
    // centre line.
    const float x = BUTTON.x / 2 + 40;
    // Gives -380 + 100 = -280: the button's centre is one button height above the window's bottom
    // edge, leaving 50 free below it.
    const float y = -window.y / 2 + BUTTON.y;
    const ButtonParts left =
        AddButton(w, "LeftButton", Place::At(BUTTON, {-x, y}), {}, ButtonRole::Secondary);
    const ButtonParts right = AddButton(w, "RightButton", Place::At(BUTTON, {x, y}));
    left.button->OnClick().AddPersistentListener([&dialog] { (void)dialog.OnClickLeftButton(); });
    right.button->OnClick().AddPersistentListener([&dialog] { (void)dialog.OnClickRightButton(); });
    // Button captions are left empty above, and the labels go to the dialog with the buttons. It
    // also gets a white and a grey picture for the active and inactive looks.
    dialog.SetConsumeParts({
        .leftButton = left.button,
        .rightButton = right.button,
        .leftButtonText = left.label,
        .rightButtonText = right.label,
        .activeButton = Shop::SolidPicture(255, 255, 255),
        .deActiveButton = Shop::SolidPicture(128, 128, 128),
    });
}

// Differs from the consume dialog in having a single centred button and no pictures for active and
// inactive states.
void BuildNomalItemDetailDialog(GameObject& root) {
    using Scene::Item::ITE001::UI::NomalItemDetailDialog;
    auto& dialog = root.AddComponent<NomalItemDetailDialog>();
    constexpr Vector2 window{1200, 760};
    const DialogFrameParts frame = AddDetailFrame(root, window);
    BindDialogFrame(dialog, frame);
    GameObject& w = *frame.window;
    auto& icon = Shop::AddItemIcon(w, Place::At({180, 180}, {-420, 230}));
    auto& name = AddText(w, "NameText", Place::At({700, 60}, {60, 270}), {},
                         {.alignment = Platform::UI::TextAnchor::MiddleLeft});
    auto& limit = AddText(w, "LimitText", Place::At({700, 50}, {60, 200}), {},
                          {.fontSize = 28, .alignment = Platform::UI::TextAnchor::MiddleLeft});
    dialog.SetDetailParts({.icon = &icon, .nameText = &name, .limitText = &limit});
    const ButtonParts button =
        AddButton(w, "Button", Place::At(BUTTON, {0, -window.y / 2 + BUTTON.y}), {}, ButtonRole::Secondary);
    button.button->OnClick().AddPersistentListener([&dialog] { (void)dialog.OnClickButton(); });
    dialog.SetNomalParts({.button = button.button, .buttonText = button.label});
}

// Puts the builders under the names used elsewhere in this code, such as the row name the list is
// set up with.
void RegisterItemLayouts() {
    Platform::Engine::Templates::Register(
        std::string(Scene::Item::ITE001::UI::IConsumeItemDetailDialog::TEMPLATE_NAME),
        BuildConsumeItemDetailDialog);
    Platform::Engine::Templates::Register(NOMAL_ITEM_DETAIL_DIALOG, BuildNomalItemDetailDialog);
    Platform::Engine::Templates::Register(ITEM_BUTTON, BuildItemButton);
    Platform::Engine::Templates::Register(ITEM_SCENE, BuildItemScene);
    // Opening the scene instantiates the template of the same name, so the scene code serves as
    // the key in both registries and the two registrations belong together.
    Platform::Engine::SceneManager::RegisterScene(
        ITEM_SCENE, [] { Platform::Engine::Templates::Instantiate(ITEM_SCENE); });
}

}  // namespace VRDA::UI::Layout::Item
