/*
 * Builds the gacha menu screen in code, together with the smaller templates it fills itself with:
 * banners, backgrounds, draw buttons, ticket rows, selectable cards and two dialogs. Registration
 * stores the builders under names; loading the scene runs its builder, which assembles background,
 * panel, frame and dialogs and gives them to a scene manager. Repeated items are passed to their
 * groups as template names, to be created when the data is known, while fixed parts are passed as
 * pointers to objects in the tree. Clicks go from the buttons to methods of the panel, row or
 * dialog that owns them. Registering these layouts also registers those of the draw presentation.
 */
#include "ui/layout/gacha/GachaLayouts.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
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
#include "ui/common/component/button/HoldButton.h"
#include "ui/common/component/scroll/InfiniteScroll.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/scene/common/PageIndicator.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/ScrollListKit.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/layout/frame/FrameLayouts.h"
#include "ui/layout/gacha/GachaDrawLayouts.h"
#include "ui/layout/shop/ShopLayouts.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/scene/gacha/gac001/GachaBanner.h"
#include "ui/scene/gacha/gac001/SceneManager.h"
#include "ui/scene/gacha/gac001/ui/GachaAppealGroup.h"
#include "ui/scene/gacha/gac001/ui/GachaBannerScrollRect.h"
#include "ui/scene/gacha/gac001/ui/GachaBgGroup.h"
#include "ui/scene/gacha/gac001/ui/GachaCardSelectDialog.h"
#include "ui/scene/gacha/gac001/ui/GachaRollButtonGroup.h"
#include "ui/scene/gacha/gac001/ui/GachaTicketListPanel.h"
#include "ui/scene/gacha/gac001/ui/GachaUIPanel.h"
#include "ui/shell/project/CrystalConsumConfirmDialog.h"
#include "ui/shell/scene/common/ItemUseConfirmDialog.h"

namespace VRDA::UI::Layout::Gacha {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Platform::UI::TextAnchor;
using Sprite = std::shared_ptr<Platform::Assets::Sprite>;
namespace GachaUI = Scene::Gacha::GAC001::UI;

// The banner column on the left, between the navigation bar and the footer, with its arrows.
constexpr float COLUMN_X = -650;
// The view spans 280 above and below its centre at -40, so from -320 to 240. The padding and the
// arrows' places are worked out from this size.
constexpr Vector2 COLUMN_VIEW{560, 560};
constexpr float COLUMN_Y = -40;
constexpr float BANNER_SPACING = 20;
// The selected banner sits at the view's middle: half the view less half a banner drawn at its
// largest, less the lift of the first snap position.
constexpr float COLUMN_PADDING = COLUMN_VIEW.y / 2 -
                                 (GachaUI::GachaBannerScrollRect::BANNER_IMAGE_SIZE.y +
                                  GachaUI::GachaBannerScrollRect::SELECT_ADD_BANNER_IMAGE_SIZE.y) /
                                     2 +
                                 GachaUI::GachaBannerScrollRect::SELECT_ADD_BANNER_IMAGE_SIZE.y / 2;
// Each arrow's centre lies 35 outside the view. With half its height being 30, a gap of 5 remains
// between arrow and view.
constexpr Vector2 ARROW{160, 60};
// The right side: the appeal above, the draw buttons or the ticket list below.
constexpr float BODY_X = 300;
// Centred at 170, the appeal spans 55 to 285, and the draw row below it -340 to -80. The ticket
// list spans -330 to 270 and so covers the place of both; showing it together with them would
// overlap.
constexpr Vector2 APPEAL{1240, 230};
constexpr float APPEAL_Y = 170;
// Four buttons fit in the row: 4 * 300 + 3 * 20 = 1260 of 1280. A fifth would run past it.
constexpr Vector2 ROLL_BUTTON{300, 140};
constexpr float ROLL_SPACING = 20;
constexpr Vector2 ROLL_ROW{1280, 260};
constexpr float ROLL_Y = -210;
constexpr Vector2 BALLOON{GachaUI::GachaRollButton::BALLOON_MIN_WIDTH, 70};
constexpr Vector2 TICKET_LIST{1240, 600};
constexpr float TICKET_LIST_Y = -30;
// Narrower than the list by 40; the list's left padding splits that difference so the rows are
// centred.
constexpr Vector2 TICKET_ROW{1200, 130};
// With the page's gap of 30, five tiles take 5 * 220 + 4 * 30 = 1220 of the page's 1300.
constexpr Vector2 CARD_TILE{220, 220};
constexpr Vector2 CARD_PAGE{1300, 260};
constexpr Vector2 CARD_WINDOW{1500, 900};
constexpr Vector2 DIALOG_BUTTON{320, 100};

const Color CURSOR_COLOR{1.0f, 0.80f, 0.20f, 1};
const Color PANEL_COLOR{1, 1, 1, 0.82f};
const Color BALLOON_COLOR{1.0f, 0.98f, 0.88f, 1};
const Color TEMPLATE_BG{0.16f, 0.12f, 0.26f, 1};

// A built-in picture of the templates, or a plain one of the colour where the resources lack it.
Sprite Picture(const std::string& path, Color fallback) {
    // Two kinds of failure lead to the same plain picture: a load that gives no texture falls
    // through the condition, and one that throws a standard exception is caught. Either way the
    // caller gets a sprite in the fallback colour and the screen can still be built.
    try {
        if (auto texture = Platform::Assets::Resources::Load<Platform::Assets::Texture2D>(path)) {
            return Platform::Assets::Sprite::Create(std::move(texture));
        }
    } catch (const std::exception&) {
        // A tree without the built-in package (a unit test's) gets the plain picture.
    }
    return SolidSprite(fallback, 4, 4);
}

// Ties the object to its parent's top middle. With the pivot on the top edge as well, y is the
// distance of that edge from the parent's top, negative meaning lower, and a change of height
// extends the object downwards without moving its top.
void Hang(GameObject& object, float y) {
    Platform::Engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, y});
}

template <class T>
T* Instance(const char* name, GameObject& parent) {
    // Looks on the template's root first and then among its children, inactive ones included,
    // since a dialog may be built hidden. Null comes back if neither has the component.
    GameObject* object = Platform::Engine::Templates::Instantiate(name, &parent);
    T* found = object->GetComponent<T>();
    return found != nullptr ? found : object->GetComponentInChildren<T>(true);
}

// Builds one banner of the column. The sizes come from the scroll view and banner classes, so the
// drawing stays in step with the code that enlarges the selected banner.
void BuildBanner(GameObject& root) {
    constexpr Vector2 size = GachaUI::GachaBannerScrollRect::BANNER_IMAGE_SIZE;
    MakeRect(root, Place::At(size));
    constexpr Vector2 add = Scene::Gacha::GAC001::GachaBanner::ADD_CURSOL_IMAGE_SIZE;
    // Larger than the banner and added before it, so it shows as a border around the picture, half
    // the added size on each side. It is hidden until the banner is selected.
    Platform::UI::Image& cursor =
        AddImage(root, "Cursol", Place::At({size.x + add.x, size.y + add.y}), CURSOR_COLOR);
    cursor.GetGameObject().SetActive(false);
    Platform::UI::Image& banner = AddImage(root, "BannerImage", Place::Fill());
    // The text box is 40 high and its centre lies 20 below the banner's lower edge, so it starts
    // right at that edge and covers none of the picture.
    auto& category = AddText(root, "CategoryText", Place::At({size.x, 40}, {0, -size.y / 2 - 20}), {},
                             {.fontSize = 24, .color = Color::White()});
    root.AddComponent<Scene::Gacha::GAC001::GachaBanner>(Scene::Gacha::GAC001::GachaBanner::Parts{
        .bannerImage = &banner,
        .bannerRectTransform = root.GetRectTransform(),
        .categoryText = &category,
        .cursolObject = &cursor.GetGameObject(),
        .cursolRectTransform = cursor.GetGameObject().GetRectTransform(),
    });
}

// A background made from the plain colour until a real picture replaces the sprite.
void BuildBg(GameObject& root) {
    MakeRect(root);
    Platform::UI::Image& image = AddImage(root, "Image", Place::Fill(), Color::White());
    // The colour is in the sprite, not in the image: the image's white tint leaves a sprite's own
    // colours unchanged, so a picture set later shows as it is.
    image.SetSprite(SolidSprite(TEMPLATE_BG, 4, 4));
    root.AddComponent<GachaUI::GachaBg>(&image);
}

// Builds one draw button: the face, a plate with the required quantity, and a balloon above for a
// note.
void BuildRollButton(GameObject& root) {
    MakeRect(root, Place::At(ROLL_BUTTON));
    const ButtonParts face = AddButton(root, "Button", Place::Fill());
    // The face comes from a sprite with its own colours, and any other tint would change them.
    face.image->SetColor(Color::White());
    // A child of the button's own object, so it belongs to the face. Its centre is at -70 + 28 =
    // -42 and its lower edge at -64, which leaves 6 to the button's edge.
    GameObject& plate = AddImage(face.button->GetGameObject(), "QuantityPlate",
                                 Place::At({ROLL_BUTTON.x - 40, 44}, {0, -ROLL_BUTTON.y / 2 + 28}),
                                 {0.05f, 0.05f, 0.12f, 0.75f})
                            .GetGameObject();
    auto& quantity =
        AddText(plate, "RequireQuantityText", Place::Fill(), {}, {.fontSize = 30, .color = Color::White()});
    // Centred at 70 + 35 + 10 = 115, the balloon leaves a gap of 10 above the face. It hangs on
    // the root and not on the face, and sticks out of the root's own rectangle, so the row around
    // it has to leave room on top.
    GameObject& balloon =
        AddImage(root, "Balloon", Place::At(BALLOON, {0, ROLL_BUTTON.y / 2 + BALLOON.y / 2 + 10}),
                 BALLOON_COLOR)
            .GetGameObject();
    // A balloon is as wide as its line: at this size a line of the draws' notes stays narrower than
    // a button and its gap, so neighbouring balloons stand apart.
    auto& text = AddText(balloon, "BalloonText", Place::Fill(), {}, {.fontSize = 20});
    // Hidden by default, as a draw may have no note to show.
    balloon.SetActive(false);
    auto& button = root.AddComponent<GachaUI::GachaRollButton>(GachaUI::GachaRollButton::Parts{
        .buttonImage = face.image,
        .requireQuantityText = &quantity,
        .balloonObject = &balloon,
        .balloonText = &text,
    });
    // Connected after the component exists, because the listener holds a reference to it. The
    // component lives on the same tree as the button.
    face.button->OnClick().AddPersistentListener([&button] { (void)button.OnClickButton(); });
}

// Builds one row of the ticket list. From left to right, measured from the row's middle: icon -585
// to -475, texts -430 to 170, rates button 180 to 380, use button 390 to 590. The row ends at 600,
// so widening one part means moving the others.
void BuildTicketItem(GameObject& root) {
    MakeRect(root, Place::At(TICKET_ROW));
    AddImage(root, "Bg", Place::Fill(), PANEL_COLOR);
    auto& icon = Shop::AddItemIcon(root, Place::At({110, 110}, {-530, 0}));
    auto& name = AddText(root, "NameText", Place::At({600, 50}, {-130, 35}), {},
                         {.fontSize = 34, .alignment = TextAnchor::MiddleLeft});
    auto& description = AddText(root, "DescriptionText", Place::At({600, 72}, {-130, -26}), {},
                                {.fontSize = 22, .alignment = TextAnchor::MiddleLeft});
    const ButtonParts rates = AddButton(root, "ProvisionRateButton", Place::At({200, 80}, {280, 0}),
                                        "提供割合", ButtonRole::Secondary);
    const ButtonParts use = AddButton(root, "TicketUseButton", Place::At({200, 80}, {490, 0}), "使用する");
    auto& row = root.AddComponent<GachaUI::GachaTicketItem>(GachaUI::GachaTicketItem::Parts{
        .provisionRate = &rates.button->GetGameObject(),
        .ticketUseButton = use.button,
        .itemIcon = &icon,
        .nameText = &name,
        .descriptionText = &description,
    });
    // Each row handles its own clicks, so the component knows which ticket was meant without the
    // list having to search for it.
    use.button->OnClick().AddPersistentListener([&row] { (void)row.OnClickTicketButton(); });
    rates.button->OnClick().AddPersistentListener([&row] { (void)row.OnClickProvisionRateButton(); });
}

// An empty page of the card carousel: a row that centres the cards put into it and leaves their
// size alone. It is as large as the carousel's view, so one page fills the view.
void BuildCardPage(GameObject& root) {
    MakeRect(root, Place::At(CARD_PAGE));
    auto& row = root.AddComponent<Platform::UI::HorizontalLayoutGroup>();
    row.SetSpacing(30);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
}

// Builds one card to choose from: the picture, which is also the button, and a frame that marks it
// as selected.
void BuildSelectCard(GameObject& root) {
    MakeRect(root, Place::At(CARD_TILE));
    // The frame extends 8 beyond the tile on each side and lies behind the picture, so only that
    // edge is seen around an opaque picture.
    Platform::UI::Image& frame =
        AddImage(root, "Selected", Place::At({CARD_TILE.x + 16, CARD_TILE.y + 16}), CURSOR_COLOR);
    frame.GetGameObject().SetActive(false);
    // Clear until a picture comes.
    Platform::UI::Image& image = TakePresses(AddImage(root, "CardImage", Place::Fill(), {1, 1, 1, 0}));
    // The button is placed on the picture's object, which must take presses for it, so the whole
    // tile responds. It is a hold button, which lets a long press be told from a tap.
    auto& button = image.GetGameObject().AddComponent<::VRDA::UI::Component::Button::HoldButton>();
    button.SetTargetGraphic(&image);
    root.AddComponent<GachaUI::GachaSelectCard>(GachaUI::GachaSelectCard::Parts{
        .button = &button,
        .selectedObject = &frame.GetGameObject(),
        .cardImage = &image,
    });
}

// Builds the dialog for choosing cards: a carousel of pages, arrows, page dots and two answer
// buttons. The pages and cards are made later from the template names handed over at the end.
void BuildCardSelectDialog(GameObject& root) {
    auto& dialog = root.AddComponent<GachaUI::GachaCardSelectDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = CARD_WINDOW, .bottomReserve = 560});
    BindDialogFrame(dialog, frame);
    GameObject& window = *frame.window;

    GameObject& view = AddPanel(window, "CardCarousel", Place::At(CARD_PAGE, {0, -20}));
    // The mask takes its shape from a graphic on the same object, hence an image with a clear
    // colour that adds nothing to see itself.
    view.AddComponent<Platform::UI::Image>().SetColor(Color::Clear());
    view.AddComponent<Platform::UI::Mask>();
    GameObject& content = AddPanel(view, "Content", Place::At(CARD_PAGE));
    // Runs sideways, with content and view of the same size. Inertia is off so that a released
    // drag doesn't glide on past a page.
    auto& carousel = view.AddComponent<::VRDA::UI::Component::Scroll::InfiniteScroll>();
    carousel.SetContent(content.GetRectTransform());
    carousel.SetViewport(view.GetRectTransform());
    carousel.SetHorizontal(true);
    carousel.SetVertical(false);
    carousel.SetInertia(false);
    // The arrows stand outside the page: the page ends at 650 and an arrow covers 665 to 735,
    // still inside the window's half width of 750.
    const ButtonParts left =
        AddButton(window, "LeftArrow", Place::At({70, 120}, {-700, -20}), "<", ButtonRole::Secondary);
    const ButtonParts right =
        AddButton(window, "RightArrow", Place::At({70, 120}, {700, -20}), ">", ButtonRole::Secondary);
    left.button->OnClick().AddPersistentListener([&dialog] { dialog.OnClickLeftArrow(); });
    right.button->OnClick().AddPersistentListener([&dialog] { dialog.OnClickRightArrow(); });

    GameObject& dots = AddPanel(window, "PageIndicator", Place::At({400, 24}, {0, -180}));
    // The pattern for the dots stays hidden and is a child of the window and not of the dot row,
    // so the row's layout doesn't give it a place.
    GameObject& dotBase = AddPanel(window, "DotBase", Place::At({20, 20}));
    dotBase.SetActive(false);
    auto& dotRow = dots.AddComponent<Platform::UI::HorizontalLayoutGroup>();
    dotRow.SetSpacing(12);
    dotRow.SetChildAlignment(TextAnchor::MiddleCenter);
    dotRow.SetChildForceExpandWidth(false);
    dotRow.SetChildForceExpandHeight(false);
    // The indicator gets both the hidden pattern object and the dot template's name. The two
    // sprites are 20 by 20, the size of a dot, and differ in colour to mark the current page.
    auto& indicator = dots.AddComponent<Scene::Common::PageIndicator>(Scene::Common::PageIndicator::Parts{
        .pageBaseObj = &dotBase,
        .pageBaseTemplate = GACHA_CARD_PAGE_DOT,
        .parentTransForm = &dots,
        .onSprite = SolidSprite({0.16f, 0.42f, 0.80f, 1}, 20, 20),
        .offSprite = SolidSprite({0.70f, 0.72f, 0.78f, 1}, 20, 20),
    });

    // With half a button plus 40, the centres lie at -200 and 200 and the buttons stand 80 apart.
    // The height is -450 + 100 = -350, which leaves 50 between the buttons and the window's lower
    // edge.
    const float x = DIALOG_BUTTON.x / 2 + 40;
    const float y = -CARD_WINDOW.y / 2 + DIALOG_BUTTON.y;
    const ButtonParts no =
        AddButton(window, "LeftButton", Place::At(DIALOG_BUTTON, {-x, y}), {}, ButtonRole::Secondary);
    const ButtonParts yes = AddButton(window, "RightButton", Place::At(DIALOG_BUTTON, {x, y}));
    // The labels were built empty and are passed along with the buttons, so the dialog can set the
    // wording for each use.
    dialog.SetButtonParts({.leftButton = no.button,
                           .rightButton = yes.button,
                           .leftButtonText = no.label,
                           .rightButtonText = yes.label});
    // The right button is handed over a second time as the yes button, so both sets of parts refer
    // to one object and a change to it shows in both.
    dialog.SetSelectParts({
        .cardGroupPageBaseObj = GACHA_CARD_PAGE,
        .cardBaseObj = GACHA_SELECT_CARD,
        .cardCarouselView = &carousel,
        .pageIndicator = &indicator,
        .yesButton = yes.button,
    });
}

// A plain notice with a single button, whose centre lies at -300 + 100 = -200.
void BuildSelectTicketObtainDialog(GameObject& root) {
    auto& dialog = root.AddComponent<GachaUI::SelectTicketObtainDialog>();
    constexpr Vector2 window{1000, 600};
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = window});
    BindDialogFrame(dialog, frame);
    const ButtonParts ok = AddButton(*frame.window, "Button",
                                     Place::At(DIALOG_BUTTON, {0, -window.y / 2 + DIALOG_BUTTON.y}), "ＯＫ");
    ok.button->OnClick().AddPersistentListener([&dialog] { (void)dialog.OnClickOkButton(); });
}

// Builds one description area with two groups in the same place, one with a period line and one
// without. The component gets both, and showing them together would draw one text over the other.
GachaUI::GachaAppealDescriptionArea& AddAppealArea(GameObject& parent, const char* name) {
    GameObject& area = AddPanel(parent, name);
    GameObject& timed = AddPanel(area, "NormalGroup");
    // The period line is narrowed to 900 and shifted to the left, so it ends at 310. The rates
    // button, on nearly the same height, begins at 380.
    auto& period =
        AddText(timed, "PeriodText", Place::At({APPEAL.x - 340, 50}, {-140, APPEAL.y / 2 - 40}), {},
                {.fontSize = 30, .color = {0.55f, 0.10f, 0.35f, 1}, .alignment = TextAnchor::MiddleLeft});
    auto& appeal = AddText(timed, "AppealText", Place::At({APPEAL.x - 60, 130}, {0, -30}), {},
                           {.fontSize = 34, .alignment = TextAnchor::MiddleLeft});
    GameObject& open = AddPanel(area, "NotTimeLimitGroup");
    // With no period line above it, this text gets a taller box set closer to the middle.
    auto& openAppeal = AddText(open, "AppealText", Place::At({APPEAL.x - 60, 150}, {0, -10}), {},
                               {.fontSize = 34, .alignment = TextAnchor::MiddleLeft});
    return area.AddComponent<GachaUI::GachaAppealDescriptionArea>(GachaUI::GachaAppealDescriptionArea::Parts{
        .normalGroupObject = &timed,
        .notTimeLimitGroupObject = &open,
        .periodText = &period,
        .appealText = &appeal,
        .notTimeLimitAppealText = &openAppeal,
    });
}

// Builds the panel with the banner column on its left root and the appeal, draw buttons, ticket
// list and empty message on its right. The returned panel isn't complete yet: its background group
// is still null and is filled in by BuildGachaScene.
GachaUI::GachaUIPanel& BuildPanel(GameObject& parent) {
    GameObject& panelObject = AddPanel(parent, "GachaUIPanel");
    GameObject& left = AddPanel(panelObject, "Left");
    GameObject& center = AddPanel(panelObject, "Center");
    GameObject& right = AddPanel(panelObject, "Right");
    auto& group = panelObject.AddComponent<Platform::UI::CanvasGroup>();
    auto& panel = panelObject.AddComponent<GachaUI::GachaUIPanel>();

    // The banner column.
    GameObject& view = AddPanel(left, "BannerView", Place::At(COLUMN_VIEW, {COLUMN_X, COLUMN_Y}));
    view.AddComponent<Platform::UI::Image>().SetColor(Color::Clear());
    view.AddComponent<Platform::UI::Mask>();
    GameObject& content = AddPanel(view, "Content", Place::At({COLUMN_VIEW.x, 4000}));
    // The top of the content meets the top of the view, so the scroll position starts at the first
    // banner.
    Hang(content, 0);
    auto& column = content.AddComponent<Platform::UI::VerticalLayoutGroup>();
    column.SetSpacing(BANNER_SPACING);
    // The lifts in the padding's formula cancel out, leaving 280 less half a banner. The first
    // banner's centre is therefore 280 below the top at rest, the middle of the view. The same
    // padding below lets the last banner reach the middle too.
    column.SetPadding({.top = COLUMN_PADDING, .bottom = COLUMN_PADDING});
    column.SetChildAlignment(TextAnchor::UpperCenter);
    // Banners keep the size they were built with or enlarged to; a column that controlled its
    // children would overwrite the selected banner's size.
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);
    auto& scroller = view.AddComponent<GachaUI::GachaBannerScrollRect>();
    scroller.SetContent(content.GetRectTransform());
    scroller.SetViewport(view.GetRectTransform());
    scroller.SetHorizontal(false);
    scroller.SetVertical(true);
    // The snap decides where the column rests; the ends need no pull of their own.
    scroller.SetMovementType(Platform::UI::ScrollRect::MovementType::Unrestricted);
    // The scroller needs the column's layout group for its own work on the banners, so the group
    // has to exist before this call.
    scroller.SetLayoutGroup(&column);
    // The scroller listens to its own changes: every reported position goes back into its
    // OnValueChange, where it can react to a drag. Without this listener that method would not
    // hear of the movement.
    scroller.OnValueChanged().AddPersistentListener(
        [&scroller](Vector2 position) { scroller.OnValueChange(position); });
    // The arrows are children of the left root and not of the view, as the mask would cut them
    // off. Their centres come to -40 + 280 + 35 = 275 and -40 - 280 - 35 = -355.
    const ButtonParts up =
        AddButton(left, "ArrowUp", Place::At(ARROW, {COLUMN_X, COLUMN_Y + COLUMN_VIEW.y / 2 + 35}), "▲",
                  ButtonRole::Secondary);
    const ButtonParts down =
        AddButton(left, "ArrowDown", Place::At(ARROW, {COLUMN_X, COLUMN_Y - COLUMN_VIEW.y / 2 - 35}), "▼",
                  ButtonRole::Secondary);
    up.label->SetFontSize(30);
    down.label->SetFontSize(30);
    up.button->OnClick().AddPersistentListener([&panel] { panel.OnClickBannerScrollUpButton(); });
    down.button->OnClick().AddPersistentListener([&panel] { panel.OnClickBannerScrollDownButton(); });

    // The appeal with its rates button.
    GameObject& appealObject =
        AddImage(right, "GachaAppealGroup", Place::At(APPEAL, {BODY_X, APPEAL_Y}), PANEL_COLOR)
            .GetGameObject();
    // The normal and the step-up description have the same layout and place, so the appeal group
    // has to show one at a time.
    GachaUI::GachaAppealDescriptionArea& normal = AddAppealArea(appealObject, "GachaAppealDescriptionArea");
    GachaUI::GachaAppealDescriptionArea& stepUp =
        AddAppealArea(appealObject, "StepUpGachaAppealDescriptionArea");
    // Added after both description areas, so it lies over them. One button serves both, at x = 620
    // - 130 = 490 and y = 115 - 42 = 73.
    const ButtonParts rates = AddButton(appealObject, "ProvisionRateButton",
                                        Place::At({220, 64}, {APPEAL.x / 2 - 130, APPEAL.y / 2 - 42}),
                                        "提供割合", ButtonRole::Secondary);
    rates.button->OnClick().AddPersistentListener([&panel] { (void)panel.OnClickProvisionRateButton(); });
    auto& appeal = appealObject.AddComponent<GachaUI::GachaAppealGroup>(GachaUI::GachaAppealGroup::Parts{
        .gachaAppealDescriptionArea = &normal,
        .stepUpGachaAppealDescriptionArea = &stepUp,
        .provisionRateButtonObject = &rates.button->GetGameObject(),
    });

    // The draw buttons, in a row.
    GameObject& rollObject = AddPanel(right, "GachaRollButtonGroup", Place::At(ROLL_ROW, {BODY_X, ROLL_Y}));
    auto& row = rollObject.AddComponent<Platform::UI::HorizontalLayoutGroup>();
    row.SetSpacing(ROLL_SPACING);
    // Buttons stand on the row's lower edge, which keeps the space above for balloons: in a row
    // 260 high, a balloon's top comes 290 - 70 = 220 above that edge.
    row.SetChildAlignment(TextAnchor::LowerCenter);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    // Each kind of draw has its own face, loaded once here and replaced by a plain colour if the
    // picture can't be had. The buttons themselves are made from the template, as their number
    // depends on the gacha shown.
    auto& rolls = rollObject.AddComponent<GachaUI::GachaRollButtonGroup>(GachaUI::GachaRollButtonGroup::Parts{
        .oneDayOncePaidSprite = Picture(ONE_DAY_ONCE_PAID_FACE, {0.80f, 0.30f, 0.55f, 1}),
        .oncePaidSprite = Picture(ONCE_PAID_FACE, {0.70f, 0.25f, 0.60f, 1}),
        .tenContinuePaidSprite = Picture(TEN_CONTINUE_PAID_FACE, {0.55f, 0.20f, 0.65f, 1}),
        .onceSprite = Picture(ONCE_FACE, {0.20f, 0.55f, 0.85f, 1}),
        .tenContinueSprite = Picture(TEN_CONTINUE_FACE, {0.15f, 0.40f, 0.80f, 1}),
        .onceTicketSprite = Picture(ONCE_TICKET_FACE, {0.25f, 0.65f, 0.40f, 1}),
        .gachaRollButtonTemplate = GACHA_ROLL_BUTTON,
    });

    // The ticket list of the ticket group, and its message when no ticket is left.
    const ScrollList ticketList =
        AddScrollList(right, "GachaTicketListPanel", Place::At(TICKET_LIST, {BODY_X, TICKET_LIST_Y}));
    GameObject& listObject = *ticketList.view;
    Platform::UI::ScrollRect& scroll = *ticketList.scroll;
    GameObject& rowsObject = *ticketList.content;
    // The left padding is (1240 - 1200) / 2 = 20, which centres the rows. Rows follow each other
    // every 130 + 14 = 144, so four whole rows end at 10 + 4 * 130 + 3 * 14 = 572 and a fifth
    // begins at 586, inside the height of 600.
    auto& recycling = listObject.AddComponent<::VRDA::UI::Component::Scroll::ItemRecyclingScroll>(
        ::VRDA::UI::Component::Scroll::ItemRecyclingScroll::Settings{
            .scrollRect = &scroll,
            .padding = {.left = (TICKET_LIST.x - TICKET_ROW.x) / 2, .top = 10, .bottom = 10},
            .spacing = {0, 14},
            .itemTemplate = GACHA_TICKET_ITEM,
            .instantateItemInOneLine = GachaUI::GachaTicketListPanel::MIN_ITEM_COUNT,
            .lineCount = 1,
            .direction = ::VRDA::UI::Component::Scroll::ItemRecyclingScroll::Direction::Vertical});
    // The panel component shares an object with the recycling scroll and uses it through the
    // pointer given here, so the scroll is added first.
    auto& tickets =
        listObject.AddComponent<GachaUI::GachaTicketListPanel>(GachaUI::GachaTicketListPanel::Parts{
            .ticketItemBaseObj = GACHA_TICKET_ITEM,
            .contentTransform = rowsObject.GetRectTransform(),
            .scroll = &recycling,
        });
    // Both the list and the empty message start hidden. They belong to the ticket group, and the
    // screen may open on another one.
    listObject.SetActive(false);
    GameObject& empty =
        AddImage(right, "EmptyMessage", Place::At({1000, 100}, {BODY_X, 0}), PANEL_COLOR).GetGameObject();
    AddText(empty, "Text", Place::Fill(), "使用できるチケットがありません", {.fontSize = 36});
    empty.SetActive(false);

    panel.SetPanelParts({.leftRootObject = &left,
                         .centerRootObject = &center,
                         .rightRootObject = &right,
                         .canvasGroup = &group});
    // Banners are given as a template name and everything else as objects built above. The null
    // background group marks what the caller still has to supply.
    panel.SetGachaParts({
        .gachaBannerBaseObj = GACHA_BANNER,
        .gachaBannerScrollRect = &scroller,
        .gachaTicketPanel = &tickets,
        .gachaRollButtonGroup = &rolls,
        .gachaBgGroup = nullptr,
        .gachaAppealGroup = &appeal,
        .arrowUpObject = &up.button->GetGameObject(),
        .arrowDownObject = &down.button->GetGameObject(),
        .emptyMessage = &empty,
    });
    return panel;
}

// Assembles the screen from back to front: backgrounds, panel, frame, dialogs. Objects added later
// cover earlier ones on the same drawing layer, so this order matters.
void BuildGachaScene(GameObject& root) {
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    // The backgrounds under everything.
    GameObject& bgObject = AddPanel(root, "GachaBgGroup");
    // The group gets the background template's name and makes its own backgrounds from it; the
    // object stays hidden until then.
    auto& backgrounds = bgObject.AddComponent<GachaUI::GachaBgGroup>(std::string(GACHA_BG));
    bgObject.SetActive(false);
    GachaUI::GachaUIPanel& panel = BuildPanel(root);
    // Works on a copy of the parts already set, changes one field and sets the whole again.
    // Starting from empty parts would lose the pointers that BuildPanel stored.
    GachaUI::GachaUIPanel::Parts parts = panel.GetGachaParts();
    parts.gachaBgGroup = &backgrounds;
    panel.SetGachaParts(parts);
    // The frame's menus draw on a layer of their own, but its navigation bar stays among the
    // screen's parts, so building the frame after the panel puts the bar over the panel.
    Scene::Common::HeaderFooterController& frame = Frame::BuildFrame(root);

    // The dialogs are created once with the scene and held by the manager for reuse. The shop and
    // card templates named here must be registered by the time the scene is built.
    Scene::Gacha::GAC001::SceneManager::Parts scene;
    scene.gachaUIPanel = &panel;
    scene.crystalConsumConfirmDialog =
        Instance<Project::CrystalConsumConfirmDialog>(Shop::CRYSTAL_CONSUM_CONFIRM_DIALOG, root);
    scene.ticketUseDialog =
        Instance<Scene::Common::ItemUseConfirmDialog>(Shop::ITEM_USE_CONFIRM_DIALOG, root);
    scene.gachaCardSelectDialog = Instance<GachaUI::GachaCardSelectDialog>(GACHA_CARD_SELECT_DIALOG, root);
    scene.cardDetailDialog =
        Instance<Scene::Common::Dialog::CardDetailDialog>(Card::CARD_DETAIL_DIALOG, root);
    // The dialogs built for one use open over the held ones.
    scene.dialogCanvasRoot = &AddPanel(root, "DialogCanvasRoot");
    // Created after everything it refers to. The frame's controller is passed separately from the
    // parts, through the call that scene managers share.
    auto& manager =
        GameObject::Create("SceneManager", &root)->AddComponent<Scene::Gacha::GAC001::SceneManager>();
    manager.SetParts(scene);
    manager.SetHeaderFooterController(&frame);
}

}  // namespace

// The builders don't run here, only when a template is instantiated, so the order of these lines
// is free. What counts is that the templates a scene uses are registered before that scene is
// loaded.
void RegisterGachaLayouts() {
    using Platform::Engine::Templates;
    Templates::Register(GACHA_BANNER, BuildBanner);
    Templates::Register(GACHA_BG, BuildBg);
    Templates::Register(GACHA_ROLL_BUTTON, BuildRollButton);
    Templates::Register(GACHA_TICKET_ITEM, BuildTicketItem);
    Templates::Register(GACHA_CARD_PAGE, BuildCardPage);
    Templates::Register(GACHA_SELECT_CARD, BuildSelectCard);
    // A dot is a bare image of 20 by 20 without a sprite; the page indicator holds the on and off
    // sprites for it.
    Templates::Register(GACHA_CARD_PAGE_DOT, [](GameObject& root) {
        MakeRect(root, Place::At({20, 20}));
        root.AddComponent<Platform::UI::Image>();
    });
    Templates::Register(GACHA_CARD_SELECT_DIALOG, BuildCardSelectDialog);
    Templates::Register(SELECT_TICKET_OBTAIN_DIALOG, BuildSelectTicketObtainDialog);
    Templates::Register(GACHA_SCENE, BuildGachaScene);
    // The template and the scene share a name, and loading the scene instantiates the template
    // with no parent, making its object the root that BuildGachaScene fills.
    Platform::Engine::SceneManager::RegisterScene(
        GACHA_SCENE, [] { Platform::Engine::Templates::Instantiate(GACHA_SCENE); });
    RegisterGachaDrawLayouts();
}

}  // namespace VRDA::UI::Layout::Gacha
