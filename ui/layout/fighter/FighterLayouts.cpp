/*
 * Builds the fighter screen in code: the fighter list, the details, the profile dialog and the
 * interaction in a landscape and a portrait layout. RegisterFighterLayouts files the builders
 * under template names, and loading the scene instantiates the scene template, which runs
 * BuildFighterScene. Each panel builder makes its objects first, then adds the controlling
 * component, hands it pointers to those objects and binds the button clicks to it. The scene
 * manager comes last, because it is given the finished panels. The present menu refers to its
 * item, page and pager by template name, so those templates must be registered before the scene is
 * built.
 */
#include "ui/layout/fighter/FighterLayouts.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasCamera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/frame/FrameLayouts.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/fighter/fig001/SceneManager.h"
#include "ui/scene/fighter/fig001/ui/FighterButton.h"
#include "ui/scene/fighter/fig001/ui/FighterDetailsUIPanel.h"
#include "ui/scene/fighter/fig001/ui/FighterImageChange.h"
#include "ui/scene/fighter/fig001/ui/FighterInteractItemMenu.h"
#include "ui/scene/fighter/fig001/ui/FighterInteractItemMenuPageScroll.h"
#include "ui/scene/fighter/fig001/ui/FighterInteractSerihuControl.h"
#include "ui/scene/fighter/fig001/ui/FighterInteractUI.h"
#include "ui/scene/fighter/fig001/ui/FighterInteractUIPanel.h"
#include "ui/scene/fighter/fig001/ui/FighterIntimacyUp.h"
#include "ui/scene/fighter/fig001/ui/FighterListUIPanel.h"
#include "ui/scene/fighter/fig001/ui/FighterPresentArea.h"
#include "ui/scene/fighter/fig001/ui/FighterPresentItem.h"
#include "ui/scene/fighter/fig001/ui/FighterProfileDialog.h"
#include "ui/scene/fighter/fig001/ui/FighterProfileRootObjectSetting.h"

namespace VRDA::UI::Layout::Fighter {
namespace {

namespace FIG001 = Scene::Fighter::FIG001;
using FIG001::UI::FighterButton;
using FIG001::UI::FighterDetailsUIPanel;
using FIG001::UI::FighterImageChange;
using FIG001::UI::FighterInteractItemMenuPageScroll;
using FIG001::UI::FighterInteractSerihuControl;
using FIG001::UI::FighterInteractUI;
using FIG001::UI::FighterInteractUIPanel;
using FIG001::UI::FighterIntimacyUp;
using FIG001::UI::FighterListUIPanel;
using FIG001::UI::FighterProfileDialog;
using FIG001::UI::FighterProfileRootObjectSetting;
using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Platform::UI::TextAnchor;

const Color BACKGROUND{0.9f, 0.88f, 0.95f, 1};
const Color BOX{1, 1, 1, 0.88f};
const Color MARKER{1, 0.75f, 0.1f, 1};
const Color BADGE{0.9f, 0.2f, 0.25f, 1};
const Color GAUGE_BACK{0.75f, 0.75f, 0.8f, 1};
const Color GAUGE_FILL{0.25f, 0.75f, 0.45f, 1};
const Color HEART{0.95f, 0.4f, 0.6f, 1};
const Color PARTNER_ON{0.95f, 0.55f, 0.2f, 1};
const Color PARTNER_OFF{0.7f, 0.7f, 0.75f, 1};
const Color EMPTY_FACE{0.42f, 0.42f, 0.5f, 1};
const Color LABEL{0.3f, 0.3f, 0.4f, 1};
// The face picture inside is 16 units smaller each way, 204 by 204, which leaves an 8 unit rim of
// the button showing around it.
constexpr Vector2 FACE_BUTTON{220, 220};
// The fighter's picture beside the list and the details: between the navigation bar and the footer.
constexpr Vector2 LARGE_PICTURE{560, 680};
// Shared by the gauge's background and its mask, so that a full gauge covers the background
// exactly.
constexpr Vector2 METER{560, 24};
constexpr Vector2 POSE{800, 1000};
constexpr Vector2 FACE{256, 256};
// The interaction is built once at each of these sizes, both centred on the same parent. Positions
// inside a layout are measured from its middle, so the landscape one runs from -960 to 960 across
// and from -540 to 540 up.
constexpr Vector2 LANDSCAPE{1920, 1080};
constexpr Vector2 PORTRAIT{1080, 1920};
constexpr Vector2 ITEM{170, 170};
// Width of one page of presents. It is narrower than the layout to leave room for the arrows: in
// landscape an arrow is centred at 1600 / 2 + 50 = 850 and ends at 885, inside the edge at 960. In
// portrait it is centred at 480 and ends at 515, inside 540.
constexpr float LANDSCAPE_PAGE = 1600;
constexpr float PORTRAIT_PAGE = 860;
// Above the screen's canvas, below the overlay's.
constexpr int INTERACT_SORTING_ORDER = 1;

Platform::UI::Text& AddLabel(GameObject& parent, std::string name, const Place& place, std::string text = {},
                             int size = 32, TextAnchor alignment = TextAnchor::MiddleLeft) {
    // The text is returned so that callers can recolour it or hand it to a panel as a field to
    // fill. Values that are set at run time are created with an empty string.
    return AddText(parent, std::move(name), place, std::move(text),
                   {.fontSize = size, .alignment = alignment});
}

// A panel that slides its side roots in and out and fades as a whole.
struct SlidingPanel {
    // The object the panel's component is added to. The parts beside it are passed on to that
    // component through SetPanelParts, once it exists.
    GameObject* panel = nullptr;
    VRDA::UI::Common::UIPanelBase::Parts parts{};
};

SlidingPanel AddSlidingPanel(GameObject& parent, std::string name) {
    GameObject& panel = AddPanel(parent, std::move(name));
    // The braces are evaluated from left to right, so Left, Center and Right are created in that
    // order. The canvas group sits on the panel itself, above all three roots, so that one alpha
    // value covers everything in them.
    return {&panel,
            {.leftRootObject = &AddPanel(panel, "Left"),
             .centerRootObject = &AddPanel(panel, "Center"),
             .rightRootObject = &AddPanel(panel, "Right"),
             .canvasGroup = &panel.AddComponent<Platform::UI::CanvasGroup>()}};
}

// ---- the list ----

FighterButton& BuildFaceButton(GameObject& parent, int index, Vector2 position) {
    const ButtonParts parts = AddButton(parent, "FighterButton" + std::to_string(index),
                                        Place::At(FACE_BUTTON, position), {}, ButtonRole::Secondary);
    GameObject& object = parts.button->GetGameObject();
    Platform::UI::Image& face = AddImage(object, "Face", Place::At(FACE_BUTTON - Vector2{16, 16}));
    face.SetSprite(SolidSprite(EMPTY_FACE, 4, 4));
    // Centred at 70, 90 with a size of 90 by 40, the badge reaches from 25 to 115 across and from
    // 70 to 110 up. It is level with the button's top edge at 110 and sticks out 5 units past its
    // right edge.
    GameObject& badge = AddImage(object, "Badge", Place::At({90, 40}, {70, 90}), BADGE).GetGameObject();
    AddText(badge, "Text", Place::Fill(), "NEW", {.fontSize = 26, .color = Color::White()});
    // Starts hidden. The FighterButton holds the pointer and is the one to show it.
    badge.SetActive(false);
    auto& button =
        object.AddComponent<FighterButton>(FighterButton::Parts{.fighterFace = &face, .badge = &badge});
    // The reference names a component on the same object as the clicked button, not a local of
    // this function, so the listener can still use it after the function has returned.
    parts.button->OnClick().AddListener([&button] { button.OnClickButton(); });
    return button;
}

FighterListUIPanel& BuildListPanel(GameObject& parent) {
    const SlidingPanel roots = AddSlidingPanel(parent, "FighterListUIPanel");
    GameObject& panelObject = *roots.panel;
    GameObject& left = *roots.parts.leftRootObject;
    GameObject& right = *roots.parts.rightRootObject;

    // The picture and the name share one parent, which is handed over as selectFighterObject, so
    // the panel can address both at once. The picture's lower edge is at -380 and the name's upper
    // edge at -405, leaving 25 units between them.
    GameObject& holder = AddPanel(left, "SelectFighter");
    Platform::UI::Image& picture = AddImage(holder, "FighterImage", Place::At(LARGE_PICTURE, {-480, -40}));
    Platform::UI::Text& name =
        AddLabel(holder, "Name", Place::At({700, 70}, {-480, -440}), {}, 44, TextAnchor::MiddleCenter);

    GameObject& buttons = AddPanel(right, "Buttons", Place::At({700, 600}, {430, 60}));
    std::vector<FighterButton*> faces;
    for (int i = 0; i < FIGHTER_BUTTON_COUNT; ++i) {
        // Two columns, filled row by row. The integer division must happen before the cast, or the
        // second button of a row would slip half a row down. Button 3, for example, gets 1 * 280 -
        // 140 = 140 across and 150 - 1 * 300 = -150 up. The steps leave 60 units between columns
        // and 80 between rows, which is where the selection bar goes.
        const Vector2 at{static_cast<float>(i % 2) * 280 - 140, 150 - static_cast<float>(i / 2) * 300};
        faces.push_back(&BuildFaceButton(buttons, i, at));
    }
    // Drawn under the selected button's face: a bar beneath it.
    GameObject& marker = AddPanel(buttons, "SelectIcon", Place::At(FACE_BUTTON));
    // The marker has a button's size and shares the buttons' parent, so giving it a button's
    // position puts the bar under that button. The bar is centred at -110 - 16 = -126 and is 14
    // high, so it begins 9 units below the button's edge.
    AddImage(marker, "Bar", Place::At({FACE_BUTTON.x, 14}, {0, -FACE_BUTTON.y / 2 - 16}), MARKER);

    // A child of the panel itself and not of Left or Right, so the button doesn't travel with the
    // side roots when they slide.
    GameObject& okRoot = AddPanel(panelObject, "OkButtonRoot");
    const ButtonParts ok = AddButton(okRoot, "OkButton", Place::At({360, 110}, {430, -350}), "決定");
    // The panel tints the face grey while nothing can be chosen and white again after: the fill is a
    // picture, so that white leaves it as it is.
    ok.image->SetSprite(SolidSprite(PRIMARY_FACE.fill, 360, 110));
    ok.image->SetColor(Color::White());
    auto& panel = panelObject.AddComponent<FighterListUIPanel>();
    // The faces are passed in the order they were created, so a place in fighterIconButtonList
    // equals the index in the button's object name.
    panel.SetParts({.fighterImage = &picture,
                    .fighterNameText = &name,
                    .selectFighterObject = &holder,
                    .fighterSelectIcon = &marker,
                    .okButton = ok.button,
                    .rootOkButtonObject = &okRoot,
                    .okButtonImage = ok.image,
                    .fighterIconButtonList = faces});
    // The panel is set up in two steps: SetParts gives it the widgets of this screen, and
    // SetPanelParts gives it the roots and the canvas group that a sliding panel works on.
    panel.SetPanelParts(roots.parts);
    ok.button->OnClick().AddListener([&panel] { panel.OnClickOkButton(); });
    return panel;
}

// ---- the details ----

Platform::UI::Text& AddStatus(GameObject& box, const char* caption, float y, float x = -420) {
    // Here x is the left edge of the pair, not its middle. The caption covers x to x + 200 and the
    // value x + 210 to x + 410, so the default of -420 fills -420 to -10. The caption also forms
    // the names of both objects, so it has to be different for each status in a box.
    AddLabel(box, std::string(caption) + "Label", Place::At({200, 50}, {x + 100, y}), caption, 30)
        .SetColor(LABEL);
    // Right aligned, so that the numbers of a column end on the same line however many digits they
    // have.
    return AddLabel(box, std::string(caption) + "Value", Place::At({200, 50}, {x + 310, y}), {}, 34,
                    TextAnchor::MiddleRight);
}

FighterDetailsUIPanel& BuildDetailsPanel(GameObject& parent) {
    const SlidingPanel roots = AddSlidingPanel(parent, "FighterDetailsUIPanel");
    GameObject& panelObject = *roots.panel;
    GameObject& left = *roots.parts.leftRootObject;
    GameObject& right = *roots.parts.rightRootObject;

    // The picture has a parent and a canvas group of its own, so it can be moved and faded without
    // the rest of the panel. The arrows are added to Left directly and therefore stay put while
    // that happens.
    GameObject& character = AddPanel(left, "Character");
    auto& characterGroup = character.AddComponent<Platform::UI::CanvasGroup>();
    Platform::UI::Image& picture = AddImage(character, "FighterImage", Place::At(LARGE_PICTURE, {-480, -40}));

    // Below the navigation bar, whose left part reaches over the box's corner, and above the buttons.
    GameObject& box = AddImage(right, "Info", Place::At({960, 680}, {420, -24}), BOX).GetGameObject();
    Platform::UI::Text& name = AddLabel(box, "Name", Place::At({880, 70}, {0, 300}), {}, 46);
    AddLabel(box, "RankLabel", Place::At({120, 50}, {-380, 230}), "ランク", 30).SetColor(LABEL);
    Platform::UI::Text& rank = AddLabel(box, "Rank", Place::At({120, 64}, {-250, 230}), {}, 40);
    Platform::UI::Text& maxRank = AddLabel(box, "MaxRank", Place::At({320, 50}, {-20, 230}), {}, 28);
    AddImage(box, "GaugeBack", Place::At(METER, {-160, 175}), GAUGE_BACK);
    // The mask lies on the gauge's background and clips the fill. The panel receives the mask's
    // rectangle, so the gauge is set through the width of the mask and not through the fill
    // picture.
    GameObject& mask = AddPanel(box, "GaugeMask", Place::At(METER, {-160, 175}));
    Platform::Engine::RectTransform& maskRect = *mask.GetRectTransform();
    // Grows from its left end.
    maskRect.SetPivot({0, 0.5f});
    // With the pivot at the left end, the position names that end and no longer the middle, so it
    // has to move by half the width: -160 - 280 = -440. At a width of 280 the mask then covers
    // -440 to -160, the left half of the background.
    maskRect.SetAnchoredPosition({-160 - METER.x / 2, 175});
    mask.AddComponent<Platform::UI::Mask>();
    AddImage(mask, "Fill", Place::Fill(), GAUGE_FILL);
    AddLabel(box, "NextLabel", Place::At({180, 50}, {230, 175}), "次のランクまで", 24).SetColor(LABEL);
    Platform::UI::Text& next =
        AddLabel(box, "NextExp", Place::At({160, 50}, {380, 175}), {}, 30, TextAnchor::MiddleRight);
    // The four values form two columns of two rows. The left column uses the default x, and the
    // right one starts at 40 and ends at 450, within the box's half width of 480.
    Platform::UI::Text& hp = AddStatus(box, "HP", 100);
    Platform::UI::Text& attack = AddStatus(box, "攻撃", 40);
    Platform::UI::Text& agility = AddStatus(box, "素早さ", 100, 40);
    Platform::UI::Text& intimacy = AddStatus(box, "親密度", 40, 40);
    // Each skill's description holds two lines under its name, from the top, with a gap before the
    // next skill's name: a full box ran into it.
    Platform::UI::Text& skill1 = AddLabel(box, "Skill1Name", Place::At({880, 50}, {0, -20}), {}, 32);
    Platform::UI::Text& skill1Text =
        AddLabel(box, "Skill1Text", Place::At({880, 80}, {0, -95}), {}, 24, TextAnchor::UpperLeft);
    // The first description ends at -95 - 40 = -135 and this name begins at -170 + 25 = -145, so
    // 10 units stay free between them. Moving one skill means moving its name and its description
    // together.
    Platform::UI::Text& skill2 = AddLabel(box, "Skill2Name", Place::At({880, 50}, {0, -170}), {}, 32);
    Platform::UI::Text& skill2Text =
        AddLabel(box, "Skill2Text", Place::At({880, 80}, {0, -245}), {}, 24, TextAnchor::UpperLeft);

    // The three buttons are 310 units apart and 280 wide, which leaves 30 between them. Their
    // upper edge is at -370, just under the box, which ends at -24 - 340 = -364.
    const ButtonParts partner = AddButton(right, "PartnerButton", Place::At({280, 100}, {110, -420}),
                                          "パートナー", ButtonRole::Secondary);
    // The on and off sprites bring their own colour and the image's colour is multiplied into
    // them, so it has to be white or both states would come out tinted.
    partner.image->SetColor(Color::White());
    const ButtonParts profile = AddButton(right, "ProfileButton", Place::At({280, 100}, {420, -420}),
                                          "プロフィール", ButtonRole::Secondary);
    const ButtonParts interact =
        AddButton(right, "InteractButton", Place::At({280, 100}, {730, -420}), "ふれあう");
    // The arrows stand on either side of the picture, which covers -760 to -200. This one ends at
    // -800 and the right one begins at -160, so each keeps 40 units away from it.
    const ButtonParts leftArrow =
        AddButton(left, "LeftArrow", Place::At({90, 140}, {-845, -40}), "＜", ButtonRole::Secondary);
    const ButtonParts rightArrow =
        AddButton(left, "RightArrow", Place::At({90, 140}, {-115, -40}), "＞", ButtonRole::Secondary);

    auto& panel = panelObject.AddComponent<FighterDetailsUIPanel>();
    // The sprites for the two partner states are made here at the button's size, and the panel
    // only has to swap them.
    panel.SetParts({.fighter = &picture,
                    .rankText = &rank,
                    .maxRankText = &maxRank,
                    .nextExperienceGaugeMask = &maskRect,
                    .nextExperienceText = &next,
                    .hpText = &hp,
                    .attackText = &attack,
                    .agiText = &agility,
                    .intimacyText = &intimacy,
                    .spAttack01Text = &skill1,
                    .spAttack01MessageText = &skill1Text,
                    .spAttack02Text = &skill2,
                    .spAttack02MessageText = &skill2Text,
                    .fighterNameText = &name,
                    .partnerButtonImage = partner.image,
                    .partnerOnSprite = SolidSprite(PARTNER_ON, 280, 100),
                    .partnerOffSprite = SolidSprite(PARTNER_OFF, 280, 100),
                    .characterRootObj = &character.GetTransform(),
                    .characterCanvasGroup = &characterGroup});
    panel.SetPanelParts(roots.parts);
    // The clicks are bound after the component has been added, because every listener refers to
    // it.
    partner.button->OnClick().AddListener([&panel] { panel.OnClickPartnerButton(); });
    profile.button->OnClick().AddListener([&panel] { panel.OnClickProfileButton(); });
    interact.button->OnClick().AddListener([&panel] { panel.OnClickOnClickAlternatingCurrentButton(); });
    leftArrow.button->OnClick().AddListener([&panel] { panel.OnClickLeftArrowButton(); });
    rightArrow.button->OnClick().AddListener([&panel] { panel.OnClickRightArrowButton(); });
    return panel;
}

// ---- the profile ----

// The rows' captions and values, as a table: the values start at one edge, and a caption stands
// level with its value's first line however many lines the value takes.
constexpr float PROFILE_ROW_WIDTH = 1160;
// With the position below, the value covers 140 - 440 = -300 to 140 + 440 = 580, which is the
// right edge of a row 1160 wide. The caption, 260 wide around -440, ends at -310. These numbers
// depend on each other, so change them together.
constexpr float PROFILE_VALUE_WIDTH = 880;
constexpr float PROFILE_VALUE_X = 140;

GameObject& AddProfileRowWithCaption(GameObject& content, const char* caption, float height) {
    GameObject& row = AddPanel(content, caption, Place::At({PROFILE_ROW_WIDTH, height}));
    // The caption is one base row high whatever the height of its row. Otherwise its vertically
    // centred text would sink to the middle of a tall row.
    Platform::UI::Text& label =
        AddLabel(row, "Caption", Place::At({260, FighterProfileRootObjectSetting::BASE_HEIGHT}, {-440, 0}),
                 caption, 28);
    label.SetColor(LABEL);
    Platform::Engine::RectTransform& rect = *label.GetGameObject().GetRectTransform();
    // Anchor and pivot are both at the top centre, so the caption's upper edge stays on the row's
    // upper edge when the row becomes taller.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    // Set again after the anchors and the pivot, since those decide what the position is measured
    // from. Zero now means flush with the top of the row.
    rect.SetAnchoredPosition({-440, 0});
    return row;
}

Platform::UI::Text& AddProfileRow(GameObject& content, const char* caption,
                                  float height = FighterProfileRootObjectSetting::BASE_HEIGHT) {
    // A row of fixed height. The value is centred vertically in a box as high as the row, which
    // puts it level with the caption only at the base height. A taller row has to align its text
    // to the top, as the career row does.
    GameObject& row = AddProfileRowWithCaption(content, caption, height);
    return AddLabel(row, "Value", Place::At({PROFILE_VALUE_WIDTH, height}, {PROFILE_VALUE_X, 0}), {}, 30);
}

FighterProfileRootObjectSetting& AddGrowingRow(GameObject& content, const char* caption) {
    GameObject& row =
        AddProfileRowWithCaption(content, caption, FighterProfileRootObjectSetting::BASE_HEIGHT);
    Platform::UI::Text& value = AddLabel(row, "Value", Place::Fill(), {}, 30, TextAnchor::UpperLeft);
    Platform::Engine::RectTransform& rect = *value.GetGameObject().GetRectTransform();
    // Stretched to the row on both axes, so the value's box follows the row's height without being
    // set separately.
    rect.SetAnchors({0, 0}, {1, 1});
    // For a stretched rectangle this is the difference from the parent's size: 880 - 1160 = -280
    // makes the value 880 wide, and 0 keeps it as high as the row.
    rect.SetSizeDelta({PROFILE_VALUE_WIDTH - PROFILE_ROW_WIDTH, 0});
    rect.SetAnchoredPosition({PROFILE_VALUE_X, 0});
    // The component goes on the row, not on the text, and is given the text. The dialog's parts
    // point at this component for growing rows and directly at the text for fixed ones.
    return row.AddComponent<FighterProfileRootObjectSetting>(&value);
}

FighterProfileDialog& BuildProfileDialog(GameObject& parent) {
    constexpr Vector2 window{1500, 900};
    GameObject& root = AddPanel(parent, "FighterProfileDialog");
    auto& dialog = root.AddComponent<FighterProfileDialog>();
    // The frame is built without its message text, because the scrolling table takes that space.
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = window, .withMessage = false});
    BindDialogFrame(dialog, frame);
    // Centred at -450 + 100 = -350, so the button covers -400 to -300. The scroll view above ends
    // at 30 - 280 = -250, which leaves 50 units between them.
    const ButtonParts button =
        AddButton(*frame.window, "Button", Place::At({320, 100}, {0, -window.y / 2 + 100}));
    dialog.SetButtonParts({.button = button.button, .buttonText = button.label});

    Platform::UI::Image& photo = AddImage(*frame.window, "Photo", Place::At({240, 240}, {-580, 170}));
    Platform::UI::Image& mini = AddImage(*frame.window, "Mini", Place::At({160, 160}, {-580, -110}));
    GameObject& view = AddPanel(*frame.window, "Scroll", Place::At({1180, 560}, {120, 30}));
    // The image is fully transparent, so the window's own face shows behind the rows while the
    // mask cuts them off at the view's edges.
    view.AddComponent<Platform::UI::Image>().SetColor(Color::Clear());
    view.AddComponent<Platform::UI::Mask>();
    auto& scroll = view.AddComponent<Platform::UI::ScrollRect>();
    scroll.SetHorizontal(false);
    GameObject& content = AddPanel(view, "Content", Place::At({1160, 1500}));
    Platform::Engine::RectTransform& contentRect = *content.GetRectTransform();
    // The content hangs from the top centre of the view, so the table opens at its first row and
    // any extra height goes downwards.
    contentRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetAnchoredPosition({0, 0});
    auto& column = content.AddComponent<Platform::UI::VerticalLayoutGroup>();
    column.SetSpacing(6);
    // The column only places the rows and leaves their size alone. The fixed rows keep the height
    // they were created with, and a growing row keeps the height it is given later.
    column.SetChildControlHeight(false);
    column.SetChildControlWidth(false);
    // Without this, height left over in the content would be shared out among the rows and pull
    // them apart.
    column.SetChildForceExpandHeight(false);
    column.SetChildAlignment(TextAnchor::UpperCenter);
    scroll.SetContent(&contentRect);
    scroll.SetViewport(view.GetRectTransform());

    FighterProfileDialog::ProfileParts parts;
    // The column lays its children out in the order they were added, so the order of these calls
    // is the order of the rows on the screen.
    parts.fullName = &AddProfileRow(content, "名前");
    parts.voiceActor = &AddProfileRow(content, "声");
    parts.fightingStyle = &AddProfileRow(content, "格闘スタイル");
    parts.birthday = &AddProfileRow(content, "誕生日");
    parts.height = &AddProfileRow(content, "身長");
    parts.weight = &AddProfileRow(content, "体重");
    parts.bloodType = &AddProfileRow(content, "血液型");
    parts.birthplace = &AddProfileRow(content, "出身地");
    parts.hobby = &AddGrowingRow(content, "趣味");
    parts.importantThings = &AddGrowingRow(content, "大切なもの");
    parts.favoriteFood = &AddGrowingRow(content, "好きな食べ物");
    parts.dislikes = &AddGrowingRow(content, "苦手なもの");
    parts.goodSports = &AddGrowingRow(content, "得意なスポーツ");
    parts.career = &AddProfileRow(content, "経歴", 160);
    // This row is 160 high for a text of several lines, so the text starts at the top, level with
    // the caption, and not in the middle.
    parts.career->SetAlignment(TextAnchor::UpperLeft);
    parts.fighterImage = &photo;
    parts.fighterMiniImage = &mini;
    parts.scrollRect = &scroll;
    dialog.SetProfileParts(parts);
    return dialog;  // hidden by the dialog itself once awake
}

// ---- the interaction ----

void RegisterHeartAnimator() {
    using namespace Platform::Animation;
    // Each of the two interaction layouts calls this, and so does every further build of the
    // scene. Only the first call registers the controller.
    if (AnimatorControllers::Find(FIGHTER_HEART_ANIMATOR))
        return;
    AnimatorControllerData data;
    AnimatorStateData idle;
    idle.name = "Idle";
    data.states.push_back(std::move(idle));
    // The heart swells in and rises a little.
    AnimatorStateData up;
    // The name comes from FighterIntimacyUp, the component that is given the heart, so that the
    // two can't drift apart.
    up.name = FighterIntimacyUp::HEART_STATE;
    up.length = 0.6f;
    AnimationTrack scale;
    scale.path = "";
    scale.property = TrackProperty::Scale;
    // The heart starts at 0.3 of its size, overshoots to 1.15 halfway through and settles at 1.
    // The last key is at 0.6 seconds, the length of the state, so a change to one needs the other
    // changed as well.
    scale.keys = {Keyframe{0, {0.3f, 0.3f, 1, 0}}, Keyframe{0.3f, {1.15f, 1.15f, 1, 0}},
                  Keyframe{0.6f, {1, 1, 1, 0}}};
    up.tracks.push_back(std::move(scale));
    // The state is moved into the list, so its name, length and tracks must all be filled in
    // before this.
    data.states.push_back(std::move(up));
    AnimatorControllers::Register(FIGHTER_HEART_ANIMATOR, std::move(data));
}

struct LayoutBuild {
    FighterInteractUI* ui = nullptr;
    // The objects of this layout that react when intimacy rises. They are collected here because
    // one FighterIntimacyUp serves both layouts and can only be created once both are built.
    FighterIntimacyUp::IntimacyUpData reaction{};
    // The back and change buttons are handed out unbound. Their listener is the panel, which
    // doesn't exist yet while the layouts are being built.
    Platform::UI::Button* backButton = nullptr;
    Platform::UI::Button* changeButton = nullptr;
    Platform::UI::Button* touchArea = nullptr;
    Platform::UI::Button* hideButton = nullptr;
};

// The present menu of one layout: a tab and the paged list, hidden below the screen.
void BuildPresentMenu(GameObject& layout, bool portrait, FighterInteractUI::Parts& parts) {
    const float area = portrait ? PORTRAIT.x : LANDSCAPE.x;
    // The lower edge of the layout: -540 in landscape and -960 in portrait. The box is 300 high
    // and centred 150 above it, so in landscape it covers -540 to -240.
    const float bottom = -(portrait ? PORTRAIT.y : LANDSCAPE.y) / 2;
    const float page = portrait ? PORTRAIT_PAGE : LANDSCAPE_PAGE;
    GameObject& root = AddPanel(layout, "PresentMenu");
    GameObject& box = AddImage(root, "Box", Place::At({area, 300}, {0, bottom + 150}), BOX).GetGameObject();
    // The tab stands on top of the box: centred at 185 and 70 high, it begins at 150, exactly the
    // box's upper edge. Moving the box down by its own height would therefore leave the tab in
    // view.
    const ButtonParts tab = AddButton(box, "PresentMenuButton", Place::At({260, 70}, {0, 185}), "プレゼント",
                                      ButtonRole::Secondary);
    Platform::UI::Image& arrow =
        AddImage(tab.button->GetGameObject(), "Arrow", Place::At({40, 40}, {100, 0}));
    GameObject& view = AddPanel(box, "Scroll", Place::At({page, 200}, {0, 20}));
    view.AddComponent<Platform::UI::Image>().SetColor(Color::Clear());
    view.AddComponent<Platform::UI::Mask>();
    GameObject& content = AddPanel(view, "Content", Place::At({page, 200}));
    Platform::Engine::RectTransform& contentRect = *content.GetRectTransform();
    // Anchored and pivoted at the left end, so the first page fills the view at position 0 and the
    // following pages lie to its right. Moving the content left by one page width shows the next
    // page.
    contentRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    contentRect.SetPivot({0, 0.5f});
    contentRect.SetAnchoredPosition({0, 0});
    auto& grid = content.AddComponent<Platform::UI::GridLayoutGroup>();
    // A cell is exactly one page and there is no spacing, so page n starts at n times the page
    // width. In landscape the third page begins at 2 * 1600 = 3200.
    grid.SetCellSize({page, 200});
    grid.SetSpacing({0, 0});
    // One row only, so that added pages extend to the right and don't wrap onto a second line.
    grid.SetConstraint(Platform::UI::GridLayoutGroup::Constraint::FixedRowCount);
    grid.SetConstraintCount(1);
    // One page is there from the start. The list also gets the template's name, so it can make
    // pages of the same kind.
    Platform::Engine::Templates::Instantiate(FIGHTER_PRESENT_PAGE, &content);
    auto& list = view.AddComponent<FighterInteractItemMenuPageScroll>(
        FighterInteractItemMenuPageScroll::Parts{.contentGrid = &grid, .pageTemplate = FIGHTER_PRESENT_PAGE});
    list.SetContent(&contentRect);
    list.SetViewport(view.GetRectTransform());
    list.SetVertical(false);
    // Inertia would carry the content on after the finger is lifted and work against the snap to a
    // page.
    list.SetInertia(false);
    // The release snaps to a page; the pages lie beyond the content's own width.
    list.SetMovementType(Platform::UI::ScrollRect::MovementType::Unrestricted);
    // The menu sits on the same object as the list and is given the list and the name of the item
    // template.
    view.AddComponent<FIG001::UI::FighterInteractItemMenu>(&list, FIGHTER_PRESENT_ITEM);
    const ButtonParts leftArrow =
        AddButton(box, "LeftArrow", Place::At({70, 120}, {-page / 2 - 50, 20}), "＜", ButtonRole::Secondary);
    const ButtonParts rightArrow =
        AddButton(box, "RightArrow", Place::At({70, 120}, {page / 2 + 50, 20}), "＞", ButtonRole::Secondary);
    GameObject& pager = AddPanel(box, "Pager", Place::At({400, 30}, {0, -110}));

    parts.presentMenuRootObject = &root;
    parts.presentTemplate = FIGHTER_PRESENT_ITEM;
    // Left empty here and filled in by BuildInteractLayout, which creates the holder before the
    // parts go to the FighterInteractUI.
    parts.scrollViewTransform = nullptr;
    parts.fighterInteractItemMenuPageScroll = &list;
    parts.leftArrowButton = leftArrow.button;
    parts.rightArrowButton = rightArrow.button;
    parts.pagerTemplate = FIGHTER_PRESENT_PAGER;
    parts.pagerRubyTemplate = FIGHTER_PRESENT_PAGER_MARK;
    parts.pagerTransform = &pager;
    parts.presentMenuArrow = &arrow;
    // The up and down states are plain squares told apart by colour alone, grey for up and black
    // for down.
    parts.arrowUpSprite = SolidSprite(Color::Gray(), 40, 40);
    parts.arrowDownSprite = SolidSprite(Color::Black(), 40, 40);
}

LayoutBuild BuildInteractLayout(GameObject& parent, bool portrait) {
    const Vector2 size = portrait ? PORTRAIT : LANDSCAPE;
    GameObject& layout = AddPanel(parent, portrait ? "Portrait" : "Landscape", Place::At(size));
    Platform::UI::Image& bg = AddImage(layout, "Bg", Place::Fill());

    // The face is a child of the pose and the touch area a child of this object, so moving the
    // fighter takes the picture, the face and the touch area along.
    GameObject& fighter = AddPanel(layout, "Fighter", Place::At(POSE));
    Platform::UI::Image& pose = AddImage(fighter, "Pose", Place::At(POSE));
    Platform::UI::Image& face = AddImage(pose.GetGameObject(), "Face", Place::At(FACE));
    const ButtonParts touch = AddTapArea(fighter, "TouchArea", Place::At({600, 900}));
    auto& imageChange = fighter.AddComponent<FighterImageChange>(
        FighterImageChange::Parts{.fighterImage = &pose,
                                  .fighterFaceImage = &face,
                                  .touchArea = touch.button->GetGameObject().GetRectTransform()});

    const float serifY = portrait ? -700 : -390;
    GameObject& serif =
        AddImage(layout, "Serif", Place::At({portrait ? 1000.0f : 1400.0f, 200}, {0, serifY}), BOX)
            .GetGameObject();
    // The text is 80 units narrower and 30 lower than its box in both layouts, which gives margins
    // of 40 at the sides and 15 above and below.
    Platform::UI::Text& serifText =
        AddLabel(serif, "Text", Place::At({portrait ? 920.0f : 1320.0f, 170}), {}, 38, TextAnchor::UpperLeft);
    auto& serifControl = serif.AddComponent<FighterInteractSerihuControl>(&serifText);

    const Vector2 heartAt = portrait ? Vector2{300, 420} : Vector2{420, 250};
    GameObject& heart = AddImage(layout, "Heart", Place::At({220, 200}, heartAt), HEART).GetGameObject();
    AddPanel(heart, "heart", Place::At({10, 10}, {0, 60}));
    Platform::UI::Text& gain =
        AddText(heart, "Gain", Place::Fill(), {}, {.fontSize = 56, .color = Color::White()});
    // Has to come before the next line, which looks the controller up by its name.
    RegisterHeartAnimator();
    heart.AddComponent<Platform::Animation::Animator>().SetController(FIGHTER_HEART_ANIMATOR);
    // Placed where the heart is but as its sibling, so the heart's scale animation doesn't stretch
    // the particles and hiding the heart doesn't hide them.
    GameObject& sparkles = AddPanel(layout, "HeartParticle", Place::At({10, 10}, heartAt));
    auto& particles = sparkles.AddComponent<Platform::Animation::ParticleSystem>();
    // The burst belongs to a reaction, so it must not play merely because the layout has been
    // shown.
    particles.Main().playOnAwake = false;
    particles.Main().duration = 1;
    particles.Main().startColor = Color{1, 0.85f, 0.9f, 1};
    particles.Main().startSize = 18;

    // Distances from the layout's middle to the button row. Landscape gives 540 - 80 = 460 up and
    // 960 - 150 = 810 to the side, portrait 960 - 80 = 880 and 540 - 150 = 390.
    const float top = size.y / 2 - 80;
    const float side = size.x / 2 - 150;
    const ButtonParts back =
        AddButton(layout, "BackButton", Place::At({220, 90}, {-side, top}), "戻る", ButtonRole::Secondary);
    // The label names the layout the button leads to, not the one it is in, so the portrait layout
    // offers landscape and the other way round.
    const ButtonParts change = AddButton(layout, "ChangeScreenButton", Place::At({240, 90}, {side, top}),
                                         portrait ? "横画面" : "縦画面", ButtonRole::Secondary);
    const ButtonParts hide = AddButton(layout, "DrawUIButton", Place::At({240, 90}, {side, top - 120}),
                                       "UI切替", ButtonRole::Secondary);

    if (portrait) {
        // Placed by its left end, at the upright layout's own distance from its left edge.
        Platform::Engine::RectTransform& rect = *back.button->GetGameObject().GetRectTransform();
        rect.SetPivot({0, 0.5f});
        // Replaces the position given when the button was created. It has to follow the pivot
        // change, because x now means the button's left end.
        rect.SetAnchoredPosition({FighterInteractUI::PORTRAIT_BACKBUTTON_BASE_X, top});
    }
    FighterInteractUI::Parts parts;
    BuildPresentMenu(layout, portrait, parts);
    GameObject& holder = AddPanel(layout, "ScrollViewHolder", Place::At({10, 10}));
    parts.scrollViewTransform = &holder.GetTransform();
    // The back and change buttons are listed but the UI switch button is not, so a player who has
    // hidden the others still has something to press to get them back.
    parts.hideList = {&back.button->GetGameObject(), &change.button->GetGameObject()};
    parts.isPortrait = portrait;
    parts.backButton = &back.button->GetGameObject();
    parts.anchorRoot = layout.GetRectTransform();
    parts.bg = &bg;
    // The parts go in through the constructor, so every field has to be set by now. The listeners
    // below need the component and can only follow it.
    auto& ui = layout.AddComponent<FighterInteractUI>(parts);
    // The same rectangle takes taps on the fighter and notices a present being dragged over it, so
    // both react to the same area.
    touch.button->GetGameObject().AddComponent<FIG001::UI::FighterPresentArea>(
        [&ui] { ui.OnPointerEnterPresentArea(); }, [&ui] { ui.OnPointerExitPresentArea(); });
    touch.button->OnClick().AddListener([&ui] { ui.OnClickFighterTouchArea(); });
    hide.button->OnClick().AddListener([&ui] { ui.OnClickDrawUIButton(); });
    // BuildPresentMenu doesn't return its tab, so it is found by path. The path has to match the
    // object names used there: after a rename nothing would be found, the binding would be skipped
    // and the tab would do nothing when pressed.
    if (auto* tab = parts.presentMenuRootObject->Find("Box/PresentMenuButton"))
        tab->GetComponent<Platform::UI::Button>()->OnClick().AddListener(
            [&ui] { ui.OnClickPresentMenuButton(); });

    LayoutBuild build;
    build.ui = &ui;
    build.reaction = {.fighterImageChange = &imageChange,
                      .serifControl = &serifControl,
                      .intimacyHeart = &heart,
                      .intimacyText = &gain,
                      .particleSystem = &particles,
                      .isPortrait = portrait};
    build.backButton = back.button;
    build.changeButton = change.button;
    build.touchArea = touch.button;
    build.hideButton = hide.button;
    return build;
}

FighterInteractUIPanel& BuildInteractPanel(GameObject& canvas, Platform::Engine::Transform& mainCamera) {
    GameObject& panelObject = AddPanel(canvas, "FighterInteractUIPanel");
    // This panel has no side roots. Only a centre is created and passed on, with the canvas group
    // on the panel above it.
    GameObject& center = AddPanel(panelObject, "Center");
    auto& group = panelObject.AddComponent<Platform::UI::CanvasGroup>();
    GameObject& bgParticle = AddPanel(center, "BgParticle", Place::At({10, 10}));
    auto& ambient = bgParticle.AddComponent<Platform::Animation::ParticleSystem>();
    // Unlike the heart's burst this one runs without end, at 4 particles a second, and it starts
    // switched off.
    ambient.Main().loop = true;
    ambient.Main().emissionRate = 4;
    ambient.Main().startColor = Color{1, 0.9f, 0.95f, 0.8f};
    bgParticle.SetActive(false);

    // Both orientations are built up front, so changing the screen means showing one and hiding
    // the other, with no rebuilding.
    const LayoutBuild landscape = BuildInteractLayout(center, false);
    const LayoutBuild portrait = BuildInteractLayout(center, true);
    auto& reaction = panelObject.AddComponent<FighterIntimacyUp>(
        FighterIntimacyUp::Parts{.landscape = landscape.reaction, .portrait = portrait.reaction});
    auto& panel = panelObject.AddComponent<FighterInteractUIPanel>();
    panel.SetParts({.fighterInteractLandscapeUI = landscape.ui,
                    .fighterInteractPortraitUI = portrait.ui,
                    .landscapeObjectList = {},
                    .portraitObjectList = {},
                    .fighterIntimacyUp = &reaction,
                    .mainCameraTransform = &mainCamera,
                    .bgParticle = &bgParticle});
    panel.SetPanelParts({.centerRootObject = &center, .canvasGroup = &group});
    // The buttons of both layouts lead to the same panel, which therefore has to know by itself
    // which layout is showing. The listeners keep only the panel, not the build records, which end
    // with this function.
    for (const LayoutBuild* build : {&landscape, &portrait}) {
        build->backButton->OnClick().AddListener([&panel] { panel.OnClickBackButton(); });
        build->changeButton->OnClick().AddListener([&panel] { panel.OnClickChangeScreenButton(); });
    }
    // Neither layout is visible after the build. The panel holds both and shows the one it needs.
    landscape.ui->GetGameObject().SetActive(false);
    portrait.ui->GetGameObject().SetActive(false);
    return panel;
}

// ---- the present menu's parts ----

void BuildPresentItem(GameObject& root) {
    // A template builder receives a bare object, so it first has to give it a rectangle and a
    // size. The picture below then fills that size.
    MakeRect(root, Place::At(ITEM));
    // The present is dragged to the fighter by its picture.
    Platform::UI::Image& icon =
        TakePresses(AddImage(root, "Icon", Place::Fill(), Color{0.95f, 0.8f, 0.5f, 1}));
    Platform::UI::Text& number = AddText(root, "Number", Place::At({ITEM.x, 44}, {0, -ITEM.y / 2 + 24}), {},
                                         {.fontSize = 30, .alignment = TextAnchor::MiddleRight});
    // The group is on the item's root, so the picture and the number fade together.
    auto& group = root.AddComponent<Platform::UI::CanvasGroup>();
    root.AddComponent<FIG001::UI::FighterPresentItem>(FIG001::UI::FighterPresentItem::Parts{
        .itemIcon = &icon, .numberText = &number, .canvasGroup = &group});
}

void BuildPresentPage(GameObject& root) {
    // Built at the landscape width. In the portrait menu the surrounding grid sizes the page to
    // its own cell, 860 wide.
    MakeRect(root, Place::At({LANDSCAPE_PAGE, 200}));
    auto& grid = root.AddComponent<Platform::UI::GridLayoutGroup>();
    // A row of n presents takes 170 * n + 24 * (n - 1) units. Eight need 1528 and fit a landscape
    // page of 1600, and four need 752 and fit a portrait page of 860. A change to the item size or
    // the spacing changes how many fit.
    grid.SetCellSize(ITEM);
    grid.SetSpacing({24, 0});
    grid.SetChildAlignment(TextAnchor::MiddleCenter);
}

void BuildPager(GameObject& root) {
    MakeRect(root, Place::At({400, 30}));
    auto& row = root.AddComponent<Platform::UI::HorizontalLayoutGroup>();
    row.SetSpacing(12);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    // The row leaves the marks at their own 24 by 24 and only lines them up around the middle.
    // Five marks take 5 * 24 + 4 * 12 = 168 of the 400 units.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
}

void BuildPagerMark(GameObject& root) {
    MakeRect(root, Place::At({24, 24}));
    // Both pictures cover the whole mark and both start visible, so whoever uses the mark has to
    // show one and hide the other.
    AddImage(root, "PageOn", Place::Fill(), Color{0.2f, 0.4f, 0.8f, 1});
    AddImage(root, "PageOff", Place::Fill(), Color::Gray());
}

// ---- the scene ----

void BuildFighterScene(GameObject& root) {
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    AddImage(root, "Bg", Place::Fill(), BACKGROUND);
    // The camera the interaction is seen through: at the reference screen's middle, a canvas unit a
    // world unit, rolled for the upright layout.
    GameObject* cameraObject = GameObject::Create("MainCamera");
    cameraObject->GetTransform().SetPosition(
        {Platform::UI::Canvas::REFERENCE_WIDTH / 2, Platform::UI::Canvas::REFERENCE_HEIGHT / 2, 0});
    auto& camera = cameraObject->AddComponent<Platform::UI::Camera>();
    FighterListUIPanel& list = BuildListPanel(root);
    FighterDetailsUIPanel& details = BuildDetailsPanel(root);
    // The interaction is a canvas of its own seen through that camera, above the screen's own.
    GameObject* stage = GameObject::CreateUI("InteractCanvas");
    // The stage is created without the scene's root as its parent, so it is a canvas beside the
    // screen's and not one nested in it.
    MakeRect(*stage);
    auto& stageCanvas = stage->AddComponent<Platform::UI::Canvas>();
    stageCanvas.SetSortingOrder(INTERACT_SORTING_ORDER);
    stageCanvas.SetWorldCamera(&camera);
    stage->AddComponent<Platform::UI::CanvasCamera>();
    // The panel gets the transform of the very camera the stage is seen through. Rolling it turns
    // the interaction only, since the screen's own canvas isn't given this camera.
    FighterInteractUIPanel& interact = BuildInteractPanel(*stage, cameraObject->GetTransform());
    Scene::Common::HeaderFooterController& frame = Frame::BuildFrame(root);
    FighterProfileDialog& profile = BuildProfileDialog(root);
    // Created last, as it is handed all the panels. This is the fighter screen's own manager, a
    // different type from the engine's SceneManager that RegisterFighterLayouts uses.
    auto& scene = GameObject::Create("SceneManager", &root)->AddComponent<FIG001::SceneManager>();
    scene.SetSceneParts({.fighterListUIPanel = &list,
                         .fighterDetailsUIPanel = &details,
                         .fighterInteractUIPanel = &interact,
                         .fighterProfileDialog = &profile});
    scene.SetHeaderFooterController(&frame);
}

}  // namespace

FighterListUIPanel& BuildFighterListPanel(GameObject& parent) {
    // Gives code outside this file the list panel alone, under a parent of its choice, without the
    // rest of the fighter scene. The caller has to supply any further wiring that the scene
    // manager would do.
    return BuildListPanel(parent);
}

void RegisterFighterLayouts() {
    // Only names and builder functions are stored here and nothing is built yet. All the templates
    // have to be registered before the scene is first loaded, because building the interaction
    // instantiates a present page straight away.
    Platform::Engine::Templates::Register(FIGHTER_PRESENT_ITEM, BuildPresentItem);
    Platform::Engine::Templates::Register(FIGHTER_PRESENT_PAGE, BuildPresentPage);
    Platform::Engine::Templates::Register(FIGHTER_PRESENT_PAGER, BuildPager);
    Platform::Engine::Templates::Register(FIGHTER_PRESENT_PAGER_MARK, BuildPagerMark);
    Platform::Engine::Templates::Register(FIGHTER_SCENE, BuildFighterScene);
    // Loading the scene runs this function, so every load builds a new set of objects from the
    // template.
    Platform::Engine::SceneManager::RegisterScene(
        FIGHTER_SCENE, [] { Platform::Engine::Templates::Instantiate(FIGHTER_SCENE); });
}

}  // namespace VRDA::UI::Layout::Fighter
