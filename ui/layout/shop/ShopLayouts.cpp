/*
 * Builds the shop, crystal and item-use dialogs in code and files each builder under a template
 * name. A builder adds the dialog's component to the root, lays a framed window with its buttons,
 * places the other parts inside that window and then hands pointers to them to the component. The
 * frame helpers, the item row, the item icon and the flat pictures are shared between builders, so
 * a change to one reaches several dialogs. Managers and lists receive template names rather than
 * objects, so those names must be registered before they are used. Positions are offsets from the
 * parent's centre, with y growing upwards.
 */
#include "ui/layout/shop/ShopLayouts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentHeightFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/common/scene/common/item/ItemIcon.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/ScrollListKit.h"
#include "ui/layout/shop/ShopScreenLayouts.h"
#include "ui/shell/project/AgeVerificationDialog.h"
#include "ui/shell/project/CrystalConsumConfirmDialog.h"
#include "ui/shell/project/CrystalPurchaseCompleteDialog.h"
#include "ui/shell/project/ItemUseManager.h"
#include "ui/shell/project/ShopDialog.h"
#include "ui/shell/project/ShopManager.h"
#include "ui/shell/scene/common/ItemGroup.h"
#include "ui/shell/scene/common/ItemUseConfirmDialog.h"
#include "ui/shell/scene/common/dialog/ItemDialog.h"
#include "ui/shell/scene/common/dialog/ItemListDialog.h"
#include "ui/shell/scene/common/shop/ProductListItem.h"
#include "ui/shell/scene/item/ite001/ui/IConsumeItemDetailDialog.h"
#include "ui/shell/scene/shop/ui/ICardCapacityDialog.h"
#include "ui/shell/scene/shop/ui/IDiffConfirmationDialog.h"

namespace VRDA::UI::Layout::Shop {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;

// The height also sets how far the button row stands from the window's bottom, through ButtonRowY,
// and the height of the shop's two notice buttons. Changing it moves rows as well as resizing
// buttons.
constexpr Vector2 BUTTON{320, 100};
constexpr Vector2 SMALL_BUTTON{260, 80};

// The one value goes into all three channels, so 255 is white and 128 a middle grey. Each call
// makes a new texture and sprite; nothing is cached.
std::shared_ptr<Platform::Assets::Sprite> Picture(std::uint8_t grey = 255) {
    return SolidPicture(grey, grey, grey);
}

// Rows one under another from the top, each at its own size.
void StackRows(GameObject& container) {
    auto& layout = container.AddComponent<Platform::UI::VerticalLayoutGroup>();
    layout.SetSpacing(12);
    layout.SetChildAlignment(Platform::UI::TextAnchor::UpperCenter);
    // With control and forced expansion both off, the group only positions its rows. Each row
    // template must therefore give itself a size, as BuildProductListItem does with MakeRect.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
}

// The centre of the button row, one button height above the window's bottom edge. For a window 960
// high that is -480 + 100 = -380, so the buttons reach from -430 to -330 and leave 50 free beneath
// them. Content has to end above that upper edge.
float ButtonRowY(Vector2 window) {
    return -window.y / 2 + BUTTON.y;
}

void Register(const char* name, Platform::Engine::TemplateBuilder builder) {
    Platform::Engine::Templates::Register(name, std::move(builder));
}

// Lays the frame and one centred button and binds both to the dialog, which must offer a
// SetButtonParts taking button and buttonText. The button is made without a caption; its label
// goes to the dialog. The frame is returned so that the caller can add its own parts to
// frame.window.
template <class D>
DialogFrameParts SingleFrame(GameObject& root, D& dialog, Vector2 window) {
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = window});
    BindDialogFrame(dialog, frame);
    const ButtonParts button = AddButton(*frame.window, "Button", Place::At(BUTTON, {0, ButtonRowY(window)}));
    dialog.SetButtonParts({.button = button.button, .buttonText = button.label});
    return frame;
}

// The two-button counterpart of SingleFrame, for dialogs whose parts have a left and a right
// button. A caller with content under the message passes a larger bottomReserve, which ends the
// message higher up; withMessage false leaves the message out altogether.
template <class D>
DialogFrameParts DoubleFrame(GameObject& root, D& dialog, Vector2 window,
                             float bottomReserve = DIALOG_BUTTON_ROW_RESERVE, bool withMessage = true) {
    const DialogFrameParts frame = AddDialogFrame(
        root, {.windowSize = window, .withMessage = withMessage, .bottomReserve = bottomReserve});
    BindDialogFrame(dialog, frame);
    // Half a button plus 40 on each side of the centre: 160 + 40 = 200, so the two buttons stand
    // 80 apart.
    const float x = BUTTON.x / 2 + 40;
    const ButtonParts left = AddButton(
        *frame.window, "LeftButton", Place::At(BUTTON, {-x, ButtonRowY(window)}), {}, ButtonRole::Secondary);
    const ButtonParts right =
        AddButton(*frame.window, "RightButton", Place::At(BUTTON, {x, ButtonRowY(window)}));
    dialog.SetButtonParts({.leftButton = left.button,
                           .rightButton = right.button,
                           .leftButtonText = left.label,
                           .rightButtonText = right.label});
    return frame;
}

// Fills a row with icon, name, description, count and use button, and puts the ItemGroup component
// on the row itself. Icon, count and button are placed from the row's edges by size, which must
// match the row's real size; the texts keep fixed offsets. In a row 1100 wide the icon is centred
// at -440 and ends at -360, while the texts begin at -330.
Scene::Common::ItemGroup& BuildItemGroup(GameObject& row, Vector2 size) {
    const ButtonParts use =
        AddButton(row, "UseButton", Place::At(SMALL_BUTTON, {size.x / 2 - 180, 0}), "使用");
    // The texts start clear of the icon at the row's left.
    auto& name = AddText(row, "Name", Place::At({640, 60}, {-10, 40}), {},
                         {.alignment = Platform::UI::TextAnchor::MiddleLeft});
    auto& description = AddText(row, "Description", Place::At({640, 80}, {-10, -30}), {},
                                {.fontSize = 26, .alignment = Platform::UI::TextAnchor::UpperLeft});
    GameObject& countObject = AddPanel(row, "Count", Place::At({160, 50}, {size.x / 2 - 420, 0}));
    auto& count = AddText(countObject, "CountText", Place::Fill(), {}, {.fontSize = 28});
    // Wholly transparent, so it shows nothing as built; it fills the group's image part, while the
    // picture the player sees is the ItemIcon.
    auto& image = AddImage(row, "Image", Place::At({10, 10}, {}), Color::Clear());
    auto& icon = AddItemIcon(row, Place::At({160, 160}, {-size.x / 2 + 110, 0}));
    auto& group = row.AddComponent<Scene::Common::ItemGroup>(Scene::Common::ItemGroup::Parts{
        .name = &name,
        .description = &description,
        .countObject = &countObject,
        .count = &count,
        .image = &image,
        .button = use.button,
        .buttonImage = use.image,
        .buttonActive = Picture(),
        .buttonDeActive = Picture(128),
        .itemIcon = &icon,
    });
    // The listener holds a reference to the group. The button is a child of the row that carries
    // the group, so the two belong to one object tree; a button moved elsewhere could call a group
    // that is gone.
    use.button->OnClick().AddPersistentListener([&group] { group.OnClickUseButton(); });
    return group;
}

// One product row of the shop list. The background fills the row and is also the button's graphic,
// so a tap anywhere on the row counts as a tap on the product. The balloon reaches from -100 to
// 320 across and from the middle of the row to its top, between the quantity, which ends at -100,
// and the price, which begins at 370.
void BuildProductListItem(GameObject& root) {
    MakeRect(root, Place::At({1400, 180}));
    auto& bg = TakePresses(AddImage(root, "Bg", Place::Fill(), Color::White()));
    auto& button = bg.GetGameObject().AddComponent<Platform::UI::Button>();
    button.SetTargetGraphic(&bg);
    auto& icon = AddImage(root, "ItemImage", Place::At({150, 150}, {-600, 0}), Color::White());
    auto& quantity = AddText(root, "Quantity", Place::At({400, 80}, {-300, 0}), {}, {.fontSize = 44});
    auto& price = AddText(root, "Price", Place::At({300, 80}, {520, 0}), {}, {.fontSize = 44});
    price.SetBackslashAsYen(true);
    // Two lines of the note's size: a note may say who may buy the product and for whom it is
    // meant. It stands in the row's top right, clear of the quantity and the price.
    GameObject& balloon = AddPanel(root, "Balloon", Place::At({420, 90}, {110, 45}));
    // The group sits on the balloon's own panel, above both the background and the text, so the
    // row component can treat the note as a single part.
    auto& balloonGroup = balloon.AddComponent<Platform::UI::CanvasGroup>();
    AddImage(balloon, "BalloonBg", Place::Fill(), Color(1.0f, 0.9f, 0.6f, 1.0f));
    auto& balloonText = AddText(balloon, "BalloonText", Place::Fill(), {}, {.fontSize = 28});
    root.AddComponent<Scene::Common::Shop::ProductListItem>(Scene::Common::Shop::ProductListItem::Parts{
        .button = &button,
        .quantityText = &quantity,
        .balloonText = &balloonText,
        .priceText = &price,
        .itemImage = &icon,
        .bgImage = &bg,
        .normalBgImage = Picture(),
        .specialBgImage = Picture(230),
        .balloon = &balloonGroup,
    });
}

// The product rows' view: from below the crystal counts to above the button row.
constexpr Vector2 PRODUCT_VIEW{1400, 600};
// With a height of 600 the view reaches from 290 down to -310. The tallest count above it ends at
// 300 and the buttons below begin at -330, so moving the view or changing its height by more than
// these gaps of 10 and 20 makes them overlap.
constexpr float PRODUCT_VIEW_Y = -10;

// Lays the window from the top down: the crystal counts, the scrolling product list, then the
// close button between two notice buttons. No product row is made here; the dialog receives the
// list's content object and the name of the row template.
void BuildShopDialog(GameObject& root) {
    auto& dialog = root.AddComponent<Project::ShopDialog>();
    constexpr Vector2 window{1600, 960};
    const DialogFrameParts frame = SingleFrame(root, dialog, window);
    // Each count follows the caption that says which crystals it counts: three bare numbers in a
    // row read as nothing.
    using Platform::UI::TextAnchor;
    // Captions are aligned right and counts left, so each pair meets at a narrow gap. The first
    // caption ends at -590 + 130 = -460 and its count begins at -350 - 100 = -450; the other two
    // pairs keep the same gap of 10, which has to be worked out again when a width changes.
    const auto caption = [&](std::string name, std::string text, const Place& place) {
        AddText(*frame.window, std::move(name), place, std::move(text),
                {.fontSize = 30, .alignment = TextAnchor::MiddleRight});
    };
    caption("CrystalLabel", "所持クリスタル", Place::At({260, 50}, {-590, 330}));
    auto& total = AddText(*frame.window, "CrystalText", Place::At({200, 60}, {-350, 330}), "0",
                          {.alignment = TextAnchor::MiddleLeft});
    caption("PaidCrystalLabel", "有償", Place::At({100, 50}, {-90, 330}));
    auto& paid = AddText(*frame.window, "PaidCrystalText", Place::At({200, 50}, {70, 330}), "0",
                         {.fontSize = 30, .alignment = TextAnchor::MiddleLeft});
    caption("FreeCrystalLabel", "無償", Place::At({100, 50}, {250, 330}));
    auto& free = AddText(*frame.window, "FreeCrystalText", Place::At({200, 50}, {410, 330}), "0",
                         {.fontSize = 30, .alignment = TextAnchor::MiddleLeft});
    // The two legal notices on either side of 閉じる, on its row and at its height.
    constexpr Vector2 notice{260, BUTTON.y};
    // The same height SingleFrame used for the close button. That button reaches 160 to either
    // side, and the notices begin 560 - 130 = 430 from the centre, which leaves 270 between them.
    const float row = ButtonRowY(window);
    const ButtonParts payment =
        AddButton(*frame.window, "PaymentServicesActButton", Place::At(notice, {-560, row}), "資金決済法",
                  ButtonRole::Secondary);
    const ButtonParts law = AddButton(*frame.window, "SpecifiedCommercialTransactionsLawButton",
                                      Place::At(notice, {560, row}), "特定商取引法", ButtonRole::Secondary);
    // The rows scroll in a view between the counts and the buttons, so however many products
    // there are, the close button and the two law buttons stay visible and take their own taps.
    const ScrollList products =
        AddScrollList(*frame.window, "ProductList", Place::At(PRODUCT_VIEW, {0, PRODUCT_VIEW_Y}));
    // Rows are as wide as the view, 1400, so there is nothing to reach sideways.
    products.scroll->SetHorizontal(false);
    GameObject& list = *products.content;
    list.SetName("ItemRoot");
    // Rows of 180 with gaps of 12 between them: three take 564 and fit the view's 600, while four
    // take 756 and have to scroll.
    StackRows(list);
    // Takes the view's height from the same constant as the view, so a resized view and its
    // content stay in step.
    list.AddComponent<Platform::UI::ContentHeightFitter>(PRODUCT_VIEW.y);
    // The row template goes in by name, so PRODUCT_LIST_ITEM has to be registered by the time the
    // dialog makes its rows.
    dialog.SetShopParts({
        .paymentServicesActButton = payment.button,
        .specifiedCommercialTransactionsLawButton = law.button,
        .crystalText = &total,
        .paidCrystalText = &paid,
        .freeCrystalText = &free,
        .itemRoot = &list,
        .itemTemplate = PRODUCT_LIST_ITEM,
    });
}

// Builds the field out of one image that is at once its face, its tap area and the dropdown's
// target graphic. The caption text fills the image as its child, so it follows the field's place
// and size.
Platform::UI::Dropdown& AddDropdown(GameObject& parent, std::string name, const Place& place) {
    auto& image = TakePresses(AddImage(parent, name, place, Color::White()));
    // Rimmed: a white field on the white window is otherwise no field to tap.
    image.SetRim(BUTTON_RIM_WIDTH, SECONDARY_FACE.rim);
    auto& dropdown = image.GetGameObject().AddComponent<Platform::UI::Dropdown>();
    dropdown.SetTargetGraphic(&image);
    dropdown.SetCaptionText(&AddText(image.GetGameObject(), "Label", Place::Fill()));
    return dropdown;
}

// Two dropdowns side by side, the year reaching from -330 to -30 and the month from 70 to 290.
// Each passes the chosen index to the dialog untouched, so the meaning of an index is settled in
// the dialog and not here.
void BuildAgeVerificationDialog(GameObject& root) {
    auto& dialog = root.AddComponent<Project::AgeVerificationDialog>();
    constexpr Vector2 window{1000, 600};
    // No message: the title and the two fields say it all, and an empty text would lie under them.
    const DialogFrameParts frame = DoubleFrame(root, dialog, window, DIALOG_BUTTON_ROW_RESERVE, false);
    auto& year = AddDropdown(*frame.window, "YearDropdown", Place::At({300, 80}, {-180, 20}));
    auto& month = AddDropdown(*frame.window, "MonthDropdown", Place::At({220, 80}, {180, 20}));
    // Both listeners hold the dialog by reference. The dropdowns lie in the dialog's own window,
    // so they must not be moved out to an object that may outlive it.
    year.OnValueChanged().AddPersistentListener(
        [&dialog](int index) { dialog.OnValueChangeYearDropdown(index); });
    month.OnValueChanged().AddPersistentListener(
        [&dialog](int index) { dialog.OnValueChangeMonthDropdown(index); });
    dialog.SetAgeParts({.yearDropdown = &year, .monthDropdown = &month});
}

// Shows the free and the paid crystals before and after a purchase, one row for each kind. Half
// the window is reserved at the bottom, so the question ends at the centre line; the rows lie at
// -60 and -130, the warning at -200, and the buttons begin at -230.
void BuildCrystalConsumConfirmDialog(GameObject& root) {
    auto& dialog = root.AddComponent<Project::CrystalConsumConfirmDialog>();
    constexpr Vector2 window{1200, 760};
    // The question ends above the rows of counts.
    const DialogFrameParts frame = DoubleFrame(root, dialog, window, window.y / 2);
    const auto count = [&](const char* name, Vector2 position) -> Platform::UI::Text& {
        return AddText(*frame.window, name, Place::At({280, 50}, position), {}, {.fontSize = 32});
    };
    // Writes only the fixed parts of a row, its caption and the arrow; the counts are made apart
    // because the dialog needs pointers to them. The arrow is centred at 20, between the columns
    // at -130 and 220. Its name is built from the caption's, as in "FreeCrystalLabelArrow", which
    // keeps the two rows' arrows distinct.
    const auto row = [&](const char* name, const char* caption, float y) {
        AddText(*frame.window, name, Place::At({280, 50}, {-420, y}), caption,
                {.fontSize = 30, .alignment = Platform::UI::TextAnchor::MiddleLeft});
        AddText(*frame.window, std::string(name) + "Arrow", Place::At({60, 50}, {20, y}), "→",
                {.fontSize = 32});
    };
    row("FreeCrystalLabel", "無償クリスタル", -60);
    row("PaidCrystalLabel", "有償クリスタル", -130);
    // The y given here must equal the one passed to row for the same kind, or the numbers leave
    // their captions.
    auto& beforeFree = count("BeforeFreeCrystalText", {-130, -60});
    auto& afterFree = count("AfterFreeCrystalText", {220, -60});
    auto& beforePaid = count("BeforePaidCrystalText", {-130, -130});
    auto& afterPaid = count("AfterPaidCrystalText", {220, -130});
    // Shown only for a draw that takes either kind, where it is true whatever the player holds.
    GameObject& warning = AddPanel(*frame.window, "Warning", Place::At({1000, 50}, {0, -200}));
    // The panel is switched off rather than the text, so the text added under it next is hidden
    // along with it, and the dialog needs only the panel to show the warning.
    warning.SetActive(false);
    AddText(warning, "WarningText", Place::Fill(), "※無償クリスタルから先に消費されます", {.fontSize = 26});
    // The dialog gets both button faces, white for active and middle grey for inactive, so it can
    // change between them without making pictures itself.
    dialog.SetConsumParts({
        .beforeFreeCrystalText = &beforeFree,
        .afterFreeCrystalText = &afterFree,
        .beforePaidCrystalText = &beforePaid,
        .afterPaidCrystalText = &afterPaid,
        .warningObject = &warning,
        .activeButton = Picture(),
        .deActiveButton = Picture(128),
    });
}

// Lists three counts in rows 70 apart under the message, the total larger than its two parts.
void BuildCrystalPurchaseCompleteDialog(GameObject& root) {
    auto& dialog = root.AddComponent<Project::CrystalPurchaseCompleteDialog>();
    constexpr Vector2 window{1000, 600};
    const DialogFrameParts frame = SingleFrame(root, dialog, window);
    // Each count after its caption, in the shop list's words: three bare numbers read as nothing.
    using Platform::UI::TextAnchor;
    // Captions end at the centre line, -150 + 150 = 0, and counts begin at 180 - 150 = 30, so
    // every row shares one seam whatever the length of its text.
    const auto caption = [&](std::string name, std::string text, float y) {
        AddText(*frame.window, std::move(name), Place::At({300, 50}, {-150, y}), std::move(text),
                {.fontSize = 30, .alignment = TextAnchor::MiddleRight});
    };
    const auto count = [&](std::string name, float y, int size) -> Platform::UI::Text& {
        return AddText(*frame.window, std::move(name), Place::At({300, 60}, {180, y}), {},
                       {.fontSize = size, .alignment = TextAnchor::MiddleLeft});
    };
    caption("AllFreeCrystalLabel", "所持クリスタル", 80);
    // The caption beside this count speaks of the crystals held, not of the free ones, although
    // its part is called allFreeCrystalText. The free crystals have their own row, the third.
    auto& all = count("AllFreeCrystalText", 80, 36);
    caption("PaidCrystalLabel", "有償", 10);
    auto& paid = count("PaidCrystalText", 10, 30);
    caption("FreeCrystalLabel", "無償", -60);
    auto& free = count("FreeCrystalText", -60, 30);
    dialog.SetCompleteParts({.allFreeCrystalText = &all, .freeCrystalText = &free, .paidCrystalText = &paid});
}

// Gives the dialog an empty stacked area and the name of the row template to fill it with. The
// area reaches from 340 down to -300, just above the button at -330; three rows of 200 with two
// gaps of 12 take 624 of its 640.
void BuildItemListDialog(GameObject& root) {
    auto& dialog = root.AddComponent<Scene::Common::Dialog::ItemListDialog>();
    constexpr Vector2 window{1500, 960};
    const DialogFrameParts frame = SingleFrame(root, dialog, window);
    GameObject& content = AddPanel(*frame.window, "Content", Place::At({1400, 640}, {0, 20}));
    StackRows(content);
    dialog.SetListParts({.itemGroupPrefab = ITEM_GROUP, .contentRectTransform = &content});
}

// Puts a single item row under the question. The reserve is 350 + 50 = 400, so the message ends at
// 50 above the centre, and the row, centred at -60 and 200 high, begins at 40.
void BuildItemUseConfirmDialog(GameObject& root) {
    auto& dialog = root.AddComponent<Scene::Common::ItemUseConfirmDialog>();
    constexpr Vector2 window{1200, 700};
    const DialogFrameParts frame = DoubleFrame(root, dialog, window, window.y / 2 + 50);
    GameObject& row = AddPanel(*frame.window, "ItemGroup", Place::At({1100, 200}, {0, -60}));
    // The size is given twice, to the panel and to BuildItemGroup, and the two must agree, because
    // the row's parts are placed from that size and not from the panel.
    dialog.SetItemGroupPart(&BuildItemGroup(row, {1100, 200}));
    // The dialog's はい is the use: the row's own button would be a second one.
    if (GameObject* use = row.Find("UseButton")) {
        // Hidden, not removed: the group was handed this button among its parts and keeps a
        // pointer to it.
        use->SetActive(false);
    }
}

// The same item row as in the confirmation, with one button under it. Here the row's own use
// button stays visible, since the dialog offers no other way to use the item.
void BuildItemDialog(GameObject& root) {
    auto& dialog = root.AddComponent<Scene::Common::Dialog::ItemDialog>();
    constexpr Vector2 window{1200, 700};
    const DialogFrameParts frame = SingleFrame(root, dialog, window);
    GameObject& row = AddPanel(*frame.window, "ItemGroup", Place::At({1100, 200}, {0, 40}));
    dialog.SetItemGroupPart(&BuildItemGroup(row, {1100, 200}));
}

}  // namespace

// Makes an opaque picture of one colour, for faces and backgrounds that need a sprite but no
// drawing.
std::shared_ptr<Platform::Assets::Sprite> SolidPicture(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::vector<std::uint8_t> rgba;
    // Sixteen pixels of four bytes each give the 64 bytes that a 4 by 4 texture takes; the count
    // and the texture's size must change together.
    for (int i = 0; i < 16; ++i) {
        rgba.insert(rgba.end(), {r, g, b, 255});
    }
    return Platform::Assets::Sprite::Create(
        std::make_shared<Platform::Assets::Texture2D>(4, 4, std::move(rgba)));
}

// Builds an icon of any size with its count along the lower edge. Everything visible hangs under
// Root, while the component sits on the outer object, so Root can be hidden without switching off
// the object that carries the component.
Scene::Common::Item::ItemIcon& AddItemIcon(GameObject& parent, const Place& place) {
    GameObject& object = AddPanel(parent, "ItemIcon", place);
    GameObject& root = AddPanel(object, "Root");
    auto& icon = AddImage(root, "Icon", Place::Fill(), Color::White());
    // The counts stand inside the icon's lower band, clear of its frame, at the icon's own size: a
    // count at fixed offsets hung across a smaller icon's bottom edge.
    const Vector2 side = place.size;
    // The band is 28 percent of the icon's height, but at least 24 so that a small icon's count
    // stays readable. An icon of 160 gives 44.8, rounded to 45, and a font size of 31; one of 50
    // would give 14, so it gets 24 and a font size of 16.
    const float band = std::max(24.0f, std::round(side.y * 0.28f));
    const int fontSize = std::max(16, static_cast<int>(band / 1.45f));
    // Eight units free at each side and six below. For an icon of 160 the band is 144 wide and
    // centred at -80 + 22.5 + 6 = -51.5, so its lower edge lies at -74.
    const Place count = Place::At({side.x - 16, band}, {0, -side.y / 2 + band / 2 + 6});
    GameObject& frame = AddPanel(root, "QuantityFrame", count);
    auto& quantity = AddText(frame, "Quantity", Place::Fill(), "0",
                             {.fontSize = fontSize, .alignment = Platform::UI::TextAnchor::MiddleRight});
    GameObject& exchangeFrame = AddPanel(root, "QuantityExChangeFrame", count);
    auto& exchange = AddText(exchangeFrame, "QuantityExChange", Place::Fill(), "0", {.fontSize = fontSize});
    // This frame takes exactly the same place as the quantity frame, so the two would print over
    // each other if both were shown. The plain quantity is the one visible at the start.
    exchangeFrame.SetActive(false);
    return object.AddComponent<Scene::Common::Item::ItemIcon>(Scene::Common::Item::ItemIcon::Parts{
        .root = &root,
        .icon = &icon,
        .quantityFrame = &frame,
        .quantity = &quantity,
        .quantityExChangeFrame = &exchangeFrame,
        .quantityExChange = &exchange,
    });
}

// Files every template of this group under its name. The managers and dialogs refer to each other
// by name alone, so the order of these calls does not matter to them, as long as all have run
// before the first dialog is opened.
void RegisterShopLayouts() {
    RegisterDialogAnimator();
    Register(SHOP_MANAGER, [](GameObject& root) {
        root.AddComponent<Project::ShopManager>(Project::ShopManager::Templates{
            .ageVerificationDialogPrefab = AGE_VERIFICATION_DIALOG,
            .crystalShopDialogPrefab = SHOP_DIALOG,
            .cardCapacityDialogPrefab = std::string(Scene::Shop::UI::ICardCapacityDialog::TEMPLATE_NAME),
            .crystalConsumptionDialogPrefab = CRYSTAL_CONSUM_CONFIRM_DIALOG,
            .cardCapacityAddCompletionDialogPrefab =
                std::string(Scene::Shop::UI::IDiffConfirmationDialog::TEMPLATE_NAME),
            .crystalPurchaseCompleteDialogPrefab = CRYSTAL_PURCHASE_COMPLETE_DIALOG,
        });
    });
    // Shares the crystal confirmation and the difference confirmation with the shop manager, so a
    // change to either layout shows both when buying and when using items.
    Register(ITEM_USE_MANAGER, [](GameObject& root) {
        root.AddComponent<Project::ItemUseManager>(Project::ItemUseManager::Templates{
            .itemListDialogPrefab = ITEM_LIST_DIALOG,
            .consumeItemDetailDialogPrefab =
                std::string(Scene::Item::ITE001::UI::IConsumeItemDetailDialog::TEMPLATE_NAME),
            .crystalConsumConfirmDialogPrefab = CRYSTAL_CONSUM_CONFIRM_DIALOG,
            .diffConfirmDialogPrefab = std::string(Scene::Shop::UI::IDiffConfirmationDialog::TEMPLATE_NAME),
        });
    });
    Register(SHOP_DIALOG, BuildShopDialog);
    Register(PRODUCT_LIST_ITEM, BuildProductListItem);
    Register(AGE_VERIFICATION_DIALOG, BuildAgeVerificationDialog);
    Register(CRYSTAL_CONSUM_CONFIRM_DIALOG, BuildCrystalConsumConfirmDialog);
    Register(CRYSTAL_PURCHASE_COMPLETE_DIALOG, BuildCrystalPurchaseCompleteDialog);
    Register(ITEM_LIST_DIALOG, BuildItemListDialog);
    // The row as a template of its own, for the item list. It sets its own size, which StackRows
    // relies on, and adds a light background that the rows built straight into the other two
    // dialogs do not have. The 1300 by 200 must be the same in both calls.
    Register(ITEM_GROUP, [](GameObject& root) {
        MakeRect(root, Place::At({1300, 200}));
        AddImage(root, "Bg", Place::Fill(), Color(0.95f, 0.95f, 0.95f, 1.0f));
        BuildItemGroup(root, {1300, 200});
    });
    Register(ITEM_USE_CONFIRM_DIALOG, BuildItemUseConfirmDialog);
    Register(ITEM_DIALOG, BuildItemDialog);
    RegisterShopScreenDialogs();
    RegisterShopScene();
}

}  // namespace VRDA::UI::Layout::Shop
