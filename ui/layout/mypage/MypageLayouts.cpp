/*
 * Builds the home screen and the messenger out of game objects in code and registers the results
 * as named templates. RegisterMypageLayouts hands over the builders; when the scene is
 * instantiated, BuildMypageScene pulls in the home panel and the messenger layer by name and adds
 * the frame, the dialogs and the scene object. One messenger builder serves two forms, home and
 * download, whose measures are held in SnsForm. Builders pass components on as plain pointers
 * inside Parts structs, so a part has to exist before the component that is given it. Two small
 * components then keep scroll contents fitted, frame by frame.
 */
#include "ui/layout/mypage/MypageLayouts.h"

#include <algorithm>
#include <memory>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/common/component/scroll/AutoMoveInfiniteScroll.h"
#include "ui/common/component/serif/SerifControl.h"
#include "ui/common/scene/common/PageIndicator.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/frame/FrameLayouts.h"
#include "ui/layout/mypage/MypageDialogs.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/mypage/myp001/SceneManager.h"
#include "ui/scene/mypage/myp001/ui/Banner.h"
#include "ui/scene/mypage/myp001/ui/BannerController.h"
#include "ui/scene/mypage/myp001/ui/BannerListScroll.h"
#include "ui/scene/mypage/myp001/ui/CharacterController.h"
#include "ui/scene/mypage/myp001/ui/MypagePanel.h"
#include "ui/scene/mypage/myp001/ui/PagerControl.h"
#include "ui/scene/mypage/myp001/ui/PagerScroll.h"
#include "ui/scene/mypage/myp001/ui/presentbox/PresentBoxDialog.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsContactCharacterPanel.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsContactControl.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsFighterListControl.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsFighterPanel.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsPanelManager.h"
#include "ui/scene/mypage/myp001/ui/sns/SnsStampAreaControl.h"

namespace VRDA::UI::Layout::Mypage {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Templates;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Platform::UI::TextAnchor;
namespace Home = Scene::Mypage::MYP001::UI;
namespace Sns = Scene::Mypage::MYP001::UI::SNS;

constexpr const char* BANNER_DOT = "MypageBannerDot";

// Backdrop of the home messenger; the download form uses a nearly opaque white instead.
const Color DIM{0, 0, 0, 0.55f};
const Color WINDOW{0.95f, 0.96f, 0.98f, 1};
const Color LIST_BG{0.88f, 0.9f, 0.94f, 1};
const Color PANEL_BG{1, 1, 1, 1};
const Color SELECTED{1.0f, 0.85f, 0.35f, 1};
// The fighter screen's partner colour.
const Color PARTNER{0.95f, 0.55f, 0.2f, 1};
const Color BUBBLE{0.82f, 0.93f, 1.0f, 1};
const Color STAMP_AREA{1, 1, 1, 1};
const Color BADGE{0.9f, 0.15f, 0.2f, 1};
const Color FILTER{0, 0, 0, 0.45f};
// Pictures are drawn untinted: white until their picture has come.
const Color PICTURE{1, 1, 1, 1};
const Color MYPAGE_BG{0.86f, 0.9f, 0.97f, 1};

// A rectangle stretched over its parent less the given margins (left, right, bottom, top).
void Inset(GameObject& object, float left, float right, float bottom, float top) {
    Platform::Engine::RectTransform& rect = object.UseRectTransform();
    rect.SetAnchors({0, 0}, {1, 1});
    // With the anchors on the parent's corners, the size delta is what the rectangle has over its
    // parent, hence the negative sums: margins of 120, 40, 6 and 6 give {-160, -12}, and a parent
    // 1140 wide leaves 980.
    rect.SetSizeDelta({-(left + right), -(bottom + top)});
    // Uneven margins shift the centre by half their difference: 120 left and 40 right move it 40
    // to the right, so in that parent the rectangle runs from 120 to 1100. This counts on a
    // centred pivot.
    rect.SetAnchoredPosition({(left - right) / 2, (bottom - top) / 2});
}

// Makes a scroll content as long as its layout group needs along one axis, so that the view can
// scroll over everything the group lays out; answers whether its length changed.
bool FitToGroup(Platform::Engine::RectTransform& content, Platform::UI::LayoutGroup& group, int axis) {
    const float size = group.PreferredSize(axis);
    // The size delta equals the length only while both anchors meet at one point on this axis, as
    // they do on the contents fitted in this file. On a stretched axis it would be a difference to
    // the parent.
    Vector2 delta = content.SizeDelta();
    // Axis 0 is the width; any other value picks the height. The side not picked goes back as it
    // was read.
    float& length = axis == 0 ? delta.x : delta.y;
    // An exact comparison is enough: after the first fit the stored value came from the same call,
    // so an unchanged group gives the same number and the size is not set again on a quiet frame.
    if (length == size)
        return false;
    length = size;
    content.SetSizeDelta(delta);
    return true;
}

// Keeps a scroll content fitted to its layout group, frame by frame.
class FitContent final : public Platform::Engine::Component {
public:
    // The group has to live as long as this component; both callers put the two on the same
    // object. Axis 0 fits the width, 1 the height.
    FitContent(Platform::UI::LayoutGroup* group, int axis) : m_group(group), m_axis(axis) {}

protected:
    // Runs late in the frame, so that rows added by ordinary updates are already there. The answer
    // of FitToGroup is dropped, as nothing here depends on it.
    void LateUpdate() override {
        Platform::Engine::RectTransform* rect = GetGameObject().GetRectTransform();
        if (rect != nullptr && m_group != nullptr)
            FitToGroup(*rect, *m_group, m_axis);
    }

private:
    Platform::UI::LayoutGroup* m_group;
    int m_axis;
};

// The conversation's list beside the stamp area: the list ends above the area and its in/out button
// wherever the slide has put them, and a list that showed its newest panel keeps showing it as the
// list shortens or grows. Its content is fitted here, in the same step as the pinning: fitted apart
// from it, one frame after a panel came, the view was pinned to the bottom of the content as it was
// before the panel, and the newest panel was left below the view.
class ConversationBesideStampArea final : public Platform::Engine::Component {
public:
    // Filled once by BuildSnsLayer. For the home form top is 300, bottom -490 and areaTop -40.
    struct Parts {
        Platform::UI::ScrollRect* scroll = nullptr;
        Platform::UI::LayoutGroup* group = nullptr;
        // Read for its place in each frame and not moved from here.
        const GameObject* area = nullptr;
        // In the messenger's space: the list's edges where nothing is in its way, and the top of
        // the area's button while the area stands at its shown place.
        float top = 0;
        float bottom = 0;
        float areaTop = 0;
    };

    explicit ConversationBesideStampArea(Parts parts) : m_parts(parts) {}

protected:
    // Each step needs the one before: note whether the newest panel is in view, size the view, fit
    // the content, and scroll last, since the same normalized position means another place once
    // either length has changed.
    void LateUpdate() override {
        Platform::UI::ScrollRect* scroll = m_parts.scroll;
        Platform::Engine::RectTransform* view = GetGameObject().GetRectTransform();
        Platform::Engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
        if (view == nullptr || content == nullptr || m_parts.group == nullptr || m_parts.area == nullptr)
            return;
        // Read before anything moves this frame: the newest panel shown, or asked for by a scroll to
        // the bottom of the content as it stood.
        const bool showsNewest = !scroll->IsDragging() && scroll->VerticalNormalizedPosition() <= 0.001f;
        // The area's local height is 0 at its shown place and falls as it slides away, so this
        // follows the button's top edge plus the gap. For the home form, open: -40 + 0 + 8 = -32.
        const float reach = m_parts.areaTop + m_parts.area->GetTransform().LocalPosition().y + GAP;
        // The higher edge wins. Open, -32 beats the home list's own -490 and the list ends there;
        // with the area 400 lower, -432 still wins; from 458 down the list has its full length.
        const float bottom = std::max(m_parts.bottom, reach);
        // Open, the home list is 300 + 32 = 332 high. The floor at zero keeps the height from
        // going negative should the area reach above the list's top.
        const float height = std::max(0.0f, m_parts.top - bottom);
        if (view->SizeDelta().y != height) {
            view->SetSizeDelta({view->SizeDelta().x, height});
            // The view is placed by its centre, so top - height / 2 holds the upper edge still
            // while the lower one moves: 300 - 166 = 134 for a height of 332.
            view->SetAnchoredPosition({view->AnchoredPosition().x, m_parts.top - height / 2});
        }
        // The rows are laid out again at once when the length changed. Left for later, the scroll
        // below would work on rows still standing where the old length had put them.
        if (FitToGroup(*content, *m_parts.group, 1))
            Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        // A reader who has scrolled up or is dragging is left in place; only a view that was
        // already at the bottom is moved.
        if (showsNewest)
            scroll->SetVerticalNormalizedPosition(0);
    }

private:
    // Clear space between the list's lower edge and the top of the in/out button.
    static constexpr float GAP = 8;
    Parts m_parts;
};

// Borrowed pointers into the list just built, for callers that pass the scroll and content on to a
// control or fit the content themselves.
struct VerticalList {
    Platform::UI::ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;
    Platform::UI::LayoutGroup* group = nullptr;
};

// A clipped vertical list on parent, its rows stacked from the top; fitted to its rows unless the
// caller fits it.
VerticalList AddVerticalList(GameObject& parent, const std::string& name, const Place& place, float spacing,
                             bool fitted = true, TextAnchor alignment = TextAnchor::UpperCenter) {
    GameObject& view = AddPanel(parent, name, place);
    view.AddComponent<Platform::UI::Image>().SetColor(LIST_BG);
    view.AddComponent<Platform::UI::Mask>();
    auto& scroll = view.AddComponent<Platform::UI::ScrollRect>();
    GameObject& content = AddPanel(view, "Content", Place::At({place.size.x, place.size.y}));
    Platform::Engine::RectTransform& rect = *content.GetRectTransform();
    // Anchors and pivot at the top centre make the content grow downwards, so the first row keeps
    // its place when more are added below it.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, 0});
    auto& stack = content.AddComponent<Platform::UI::VerticalLayoutGroup>();
    stack.SetSpacing(spacing);
    // The side padding takes 20 from the width, and the rows have to fit what is left: 520 - 20 =
    // 500 for home fighter panels of 490, and 210 - 20 = 190 for download panels of exactly 190.
    stack.SetPadding({10, 10, 10, 10});
    stack.SetChildAlignment(alignment);
    // Neither stretched nor resized: a row keeps the size its builder gave it, and the group only
    // stacks the rows.
    stack.SetChildForceExpandHeight(false);
    stack.SetChildForceExpandWidth(false);
    stack.SetChildControlHeight(false);
    stack.SetChildControlWidth(false);
    // Pass fitted as false when something else fits this content. With two fitters, the one that
    // came second would find the length already set, answer that nothing changed, and so skip the
    // rebuild that hangs on that answer.
    if (fitted)
        content.AddComponent<FitContent>(&stack, 1);
    scroll.SetContent(&rect);
    scroll.SetViewport(view.GetRectTransform());
    scroll.SetHorizontal(false);
    return {&scroll, &content, &stack};
}

// The stamp area's in/out button, over the area's top edge.
constexpr Vector2 STAMP_BUTTON{200, 60};

// The sizes of a messenger form: the home screen's full-screen layer or the download screen's
// side panel.
struct SnsForm {
    // Chooses the builder's branches: which field of each home and download pair is filled, and
    // whether there are a window and a back button.
    bool download = false;
    Place fighterList;
    Place contactHeader;
    Place contactList;
    Place stampRoot;
    // Size of a page, of the pager's view and of the cells in the row of pages. The three have to
    // agree for one page to fill the view exactly.
    Vector2 stampPage;
    // Four cells and three gaps have to fit a page's width: 4 * 200 + 3 * 50 = 950 of 1000 at
    // home, 4 * 110 + 3 * 16 = 488 of 500 in the download form. The heights hold two rows: 320 of
    // 330 and 236 of 250.
    Vector2 stampCell;
    Vector2 stampSpacing;
    // How far the in/out button stands above the area's top edge.
    float stampButtonLift = 0;
    // The defaults are the home form's names, which HOME_FORM therefore leaves out; DOWNLOAD_FORM
    // sets all four.
    const char* fighterTemplate = SNS_FIGHTER_PANEL;
    const char* playerTemplate = SNS_CONTACT_PLAYER;
    const char* characterTemplate = SNS_CONTACT_CHARACTER;
    const char* pageTemplate = SNS_STAMP_PAGE;
};

// Places are centres measured from the middle of the layer. The header and the conversation share
// an edge: the header's lower one is 355 - 55 = 300 and the list's upper one -95 + 395 = 300.
const SnsForm HOME_FORM{
    .download = false,
    .fighterList = Place::At({520, 900}, {-620, -40}),
    .contactHeader = Place::At({1180, 110}, {290, 355}),
    .contactList = Place::At({1180, 790}, {290, -95}),
    // Open, the area ends inside the window; closed, its button waits over the screen's bottom edge.
    .stampRoot = Place::At({1180, 400}, {290, -300}),
    .stampPage = {1000, 330},
    .stampCell = {200, 150},
    .stampSpacing = {50, 20},
};

// Open, the stamp area's top lies at -356 + 190 = -166 and the button, lifted by 16, stands from
// -150 to -90. With the gap of 8 the conversation then ends at -82.
const SnsForm DOWNLOAD_FORM{
    .download = true,
    .fighterList = Place::At({210, 860}, {-285, -50}),
    .contactHeader = Place::At({560, 90}, {110, 415}),
    .contactList = Place::At({560, 770}, {110, -50}),
    // Low enough that the closed area (moved down by its hidden offset) lies below the screen's edge
    // with only its button over the frame's bottom, and the open one still ends inside the frame.
    .stampRoot = Place::At({560, 380}, {110, -356}),
    .stampPage = {500, 250},
    .stampCell = {110, 110},
    .stampSpacing = {16, 16},
    // The closed area's top lies on the screen's bottom edge: the button, just above it, shows whole.
    .stampButtonLift = 16,
    .fighterTemplate = SNS_FIGHTER_PANEL_DOWNLOAD,
    .playerTemplate = SNS_CONTACT_PLAYER_DOWNLOAD,
    .characterTemplate = SNS_CONTACT_CHARACTER_DOWNLOAD,
    .pageTemplate = SNS_STAMP_PAGE_DOWNLOAD,
};

// --- messenger templates -------------------------------------------------------------------------

void BuildFighterPanel(GameObject& root, Vector2 size, bool compact) {
    // Children draw in the order they are added: background, selection plate, icon and texts,
    // partner mark, and last the tap area, which lies over them all and takes a press anywhere on
    // the panel.
    MakeRect(root, Place::At(size));
    AddImage(root, "Bg", Place::Fill(), PANEL_BG);
    GameObject& select = AddImage(root, "Select", Place::Fill(), SELECTED).GetGameObject();
    const float iconSide = compact ? 80 : 100;
    // The compact panel centres the icon above the name. The wide one, 490 across, puts it at -245
    // + 70 = -175, from -225 to -125, and its texts start at -105.
    const Vector2 iconAt = compact ? Vector2{0, 15} : Vector2{-size.x / 2 + 70, 0};
    Platform::UI::Image& icon = AddImage(root, "Icon", Place::At({iconSide, iconSide}, iconAt), PICTURE);
    Platform::UI::Text& name =
        compact
            ? AddText(root, "Name", Place::At({size.x - 10, 40}, {0, -size.y / 2 + 22}), {}, {.fontSize = 24})
            : AddText(root, "Name", Place::At({size.x - 160, 50}, {60, 18}), {},
                      {.fontSize = 34, .alignment = TextAnchor::MiddleLeft});
    // In the compact panel this line has no width, yet the text is still made, so the panel's
    // Parts hold one in both forms.
    Platform::UI::Text& last =
        AddText(root, "LastResponse", Place::At({compact ? 0 : size.x - 160, 36}, {60, -32}), {},
                {.fontSize = 24, .color = {0.4f, 0.4f, 0.45f, 1}, .alignment = TextAnchor::MiddleLeft});
    // The partner mark names itself: a bare coloured corner read as an unread mark that never cleared.
    // It lies where the last-response line would, which the messenger leaves empty.
    const Vector2 plate = compact ? Vector2{100, 30} : Vector2{140, 38};
    // Placed from its own half size to keep a fixed distance from the corner. Wide: {245 - 70 -
    // 12, -65 + 19 + 12} = {163, -34}, at the lower right. Compact: {95 - 50 - 6, 65 - 15 - 6} =
    // {39, 44}, at the upper right, because the name takes up the panel's foot.
    Platform::UI::Image& partner = AddImage(
        root, "Partner",
        Place::At(plate, compact ? Vector2{size.x / 2 - plate.x / 2 - 6, size.y / 2 - plate.y / 2 - 6}
                                 : Vector2{size.x / 2 - plate.x / 2 - 12, -size.y / 2 + plate.y / 2 + 12}),
        PARTNER);
    AddText(partner.GetGameObject(), "Text", Place::Fill(), "パートナー",
            {.fontSize = compact ? 16 : 22, .color = Color::White()});
    const ButtonParts tap = AddTapArea(root, "Button", Place::Fill());
    root.AddComponent<Sns::SnsFighterPanel>(Sns::SnsFighterPanel::Parts{.characterIcon = &icon,
                                                                        .fighterText = &name,
                                                                        .lastResponseText = &last,
                                                                        .partnerIconImage = &partner,
                                                                        .selectPanel = &select,
                                                                        .button = tap.button});
}

// Unlike the character's row, this one gets no component and hands out no pointers, so its two
// parts can be reached only as children of the root.
void BuildContactPlayer(GameObject& root, float width) {
    MakeRect(root, Place::At({width, 180}));
    const float stampSide = 160;
    // Measured from the right edge so that one builder fits both widths: at 1140 the stamp runs
    // from 390 to 550, 20 short of the edge at 570; at 520 it runs from 80 to 240 of 260. The read
    // mark ends 10 before the stamp in both.
    AddImage(root, "Stamp", Place::At({stampSide, stampSide}, {width / 2 - 100, 0}), PICTURE);
    AddText(root, "Read", Place::At({100, 40}, {width / 2 - 240, -60}), {},
            {.fontSize = 24, .color = {0.4f, 0.4f, 0.45f, 1}, .alignment = TextAnchor::MiddleRight});
}

void BuildContactCharacter(GameObject& root, float width) {
    MakeRect(root, Place::At({width, 180}));
    // Root stands between the row and its content. The list's layout group places the row itself,
    // so a shift of the content has to be made on Root, or the next layout would undo it.
    GameObject& inner = AddPanel(root, "Root", Place::Fill());
    Platform::UI::Image& icon = AddImage(inner, "Icon", Place::At({90, 90}), PICTURE);
    Platform::Engine::RectTransform& iconRect = *icon.GetRectTransform();
    // Anchored to the upper left corner, the icon keeps its place at the top if the row gets
    // taller, while the message stretches with the row. It runs from 10 to 100 across, clear of
    // the bubble's start at 120.
    iconRect.SetAnchors({0, 1}, {0, 1});
    iconRect.SetAnchoredPosition({55, -50});
    GameObject& message = AddPanel(inner, "Message");
    // In the download form's row of 520 these margins leave a bubble of 360.
    Inset(message, 120, 40, 6, 6);
    GameObject& frame = AddImage(message, "Frame", Place::Fill(), BUBBLE).GetGameObject();
    Platform::UI::Text& text =
        AddText(message, "Text", Place::Fill(), {}, {.fontSize = 30, .alignment = TextAnchor::MiddleLeft});
    // Inset a second time, within the bubble, so that the frame shows around the text at any
    // bubble size.
    Inset(text.GetGameObject(), 20, 20, 4, 4);
    Platform::UI::Image& stamp = AddImage(inner, "Stamp", Place::At({160, 160}), PICTURE);
    Platform::Engine::RectTransform& stampRect = *stamp.GetRectTransform();
    stampRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    // The stamp starts at 200 - 80 = 120, the same left edge as the bubble, so the two overlap if
    // both are shown. The panel is handed both.
    stampRect.SetAnchoredPosition({200, 0});
    Platform::UI::Text& time =
        AddText(inner, "DateTime", Place::At({120, 30}, {0, -70}), {}, {.fontSize = 20});
    root.AddComponent<Sns::SnsContactCharacterPanel>(
        Sns::SnsContactCharacterPanel::Parts{.characterIcon = &icon,
                                             .stampImage = &stamp,
                                             .messageObject = &message,
                                             .messageFrame = &frame,
                                             .messageText = &text,
                                             .dataTimeText = &time,
                                             .serifFrameRectTransform = frame.GetRectTransform(),
                                             .root = &inner});
}

void BuildStampPage(GameObject& root, const SnsForm& form) {
    // Run both for the page templates and, by BuildStampArea, for the first page, so a change here
    // reaches all pages alike.
    MakeRect(root, Place::At(form.stampPage));
    auto& grid = root.AddComponent<Platform::UI::GridLayoutGroup>();
    grid.SetCellSize(form.stampCell);
    grid.SetSpacing(form.stampSpacing);
    grid.SetConstraint(Platform::UI::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(4);
    grid.SetChildAlignment(TextAnchor::MiddleCenter);
}

void BuildStamp(GameObject& root) {
    // The side of the download page's cells; the home page's cells are 200 by 150.
    MakeRect(root, Place::At({110, 110}));
    // One image on the root is both the stamp's face and the button's graphic, so the picture
    // needs no child object.
    Platform::UI::Image& face = root.AddComponent<Platform::UI::Image>();
    face.SetColor(Color::White());
    root.AddComponent<Platform::UI::Button>().SetTargetGraphic(&face);
}

void BuildStampSelect(GameObject& root) {
    MakeRect(root, Place::At({300, 300}));
    // Here the root's image is the card behind the stamp and the button's graphic. The picture is
    // a child that leaves a rim of 20 all round.
    Platform::UI::Image& back = root.AddComponent<Platform::UI::Image>();
    back.SetColor(PANEL_BG);
    root.AddComponent<Platform::UI::Button>().SetTargetGraphic(&back);
    AddImage(root, "Stamp", Place::At({260, 260}), Color::White());
}

// --- the messenger layer -------------------------------------------------------------------------

Sns::SnsStampAreaControl& BuildStampArea(GameObject& sns, GameObject& root, const SnsForm& form) {
    // StampRoot stays put and marks the open place; StampArea inside it is what slides. The area's
    // local height is therefore its distance from the open place, which
    // ConversationBesideStampArea reads.
    GameObject& stampRoot = AddPanel(sns, "StampRoot", form.stampRoot);
    // The open stamp area lies over the conversation, which it keeps from taps.
    GameObject& area =
        TakePresses(AddImage(stampRoot, "StampArea", Place::Fill(), STAMP_AREA)).GetGameObject();
    const Vector2 size = form.stampRoot.size;
    // As a child of the area the button rides along with the slide. Its centre is 200 + 0 + 30 =
    // 230 above the area's centre at home and 190 + 16 + 30 = 236 in the download form.
    // BuildSnsLayer repeats this sum for areaTop, so the two have to be changed together.
    const ButtonParts inOut =
        AddButton(area, "InOutButton",
                  Place::At(STAMP_BUTTON, {0, size.y / 2 + form.stampButtonLift + STAMP_BUTTON.y / 2}), {},
                  ButtonRole::Secondary);
    // The control gets the whole button object as stampAreaArrow. The two labels below are its
    // children, and the one for opening shows first, to match a closed area.
    GameObject& arrows = inOut.button->GetGameObject();
    AddText(arrows, "UpArrow", Place::Fill(), "▲ スタンプ", {.fontSize = 26});
    AddText(arrows, "DownArrow", Place::Fill(), "▼ とじる", {.fontSize = 26})
        .GetGameObject()
        .SetActive(false);

    GameObject& view = AddPanel(area, "Pager", Place::At(form.stampPage, {0, -20}));
    view.AddComponent<Platform::UI::Image>().SetColor(Color::Clear());
    view.AddComponent<Platform::UI::Mask>();
    GameObject& content = AddPanel(view, "Content", Place::At(form.stampPage));
    Platform::Engine::RectTransform& rect = *content.GetRectTransform();
    // Anchored and pivoted at the left edge, the row of pages grows to the right and the first
    // page keeps its place.
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetPivot({0, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    auto& row = content.AddComponent<Platform::UI::GridLayoutGroup>();
    // A page takes a cell as large as the view, all in one row, so the content is fitted along
    // axis 0, its width.
    row.SetCellSize(form.stampPage);
    row.SetConstraint(Platform::UI::GridLayoutGroup::Constraint::FixedRowCount);
    row.SetConstraintCount(1);
    content.AddComponent<FitContent>(&row, 0);
    // The pager control gets this page ready made and a template's name beside it. Both go through
    // BuildStampPage with the same form, so their grids match.
    GameObject* firstPage = &AddPanel(content, "Page1");
    BuildStampPage(*firstPage, form);
    auto& pager = view.AddComponent<Home::PagerScroll>();
    pager.SetContent(&rect);
    pager.SetViewport(view.GetRectTransform());
    pager.SetHorizontal(true);
    pager.SetVertical(false);
    // Without inertia the view does not glide on after a drag, which could leave it resting
    // between two pages.
    pager.SetInertia(false);

    GameObject& dots = AddPanel(area, "Dots", Place::At({400, 24}, {0, size.y / 2 - 22}));
    auto& dotRow = dots.AddComponent<Platform::UI::HorizontalLayoutGroup>();
    dotRow.SetSpacing(12);
    dotRow.SetChildAlignment(TextAnchor::MiddleCenter);
    dotRow.SetChildForceExpandWidth(false);
    dotRow.SetChildForceExpandHeight(false);
    // Half the view plus a step centres the arrows outside the pages: 500 + 50 = 550 at home, 250
    // + 24 = 274 in the download form.
    const float arrowX = form.stampPage.x / 2 + (form.download ? 24 : 50);
    const ButtonParts left =
        AddButton(area, "LeftArrow", Place::At({form.download ? 44.0f : 70.0f, 140}, {-arrowX, -20}), "<",
                  ButtonRole::Secondary);
    const ButtonParts right =
        AddButton(area, "RightArrow", Place::At({form.download ? 44.0f : 70.0f, 140}, {arrowX, -20}), ">",
                  ButtonRole::Secondary);
    // Made after the pager, the dots, the arrows and the first page, which it is given, and before
    // the arrows' listeners, which call it. The listeners hold a reference to it, and both buttons
    // are children of the area it sits on.
    auto& pagerControl = area.AddComponent<Home::PagerControl>(
        Home::PagerControl::Parts{.pagerScroll = &pager,
                                  .activeSprite = SolidSprite({0.25f, 0.45f, 0.85f, 1}, 20, 20),
                                  .deActiveSprite = SolidSprite({0.75f, 0.77f, 0.82f, 1}, 20, 20),
                                  .rubyTransfrom = &dots,
                                  .leftButton = &left.button->GetGameObject(),
                                  .rightButton = &right.button->GetGameObject(),
                                  .pageContent = firstPage,
                                  .pageTemplate = form.pageTemplate,
                                  .dotSize = {20, 20}});
    left.button->OnClick().AddListener([&pagerControl] { pagerControl.OnClickLeftArrowButton(); });
    right.button->OnClick().AddListener([&pagerControl] { pagerControl.OnClickRightArrowButton(); });

    // The enlarged stamp's layer, over the whole form.
    GameObject& select = AddPanel(root, "StampSelect", Place::Fill());
    auto& selectGroup = select.AddComponent<Platform::UI::CanvasGroup>();
    const ButtonParts filter = AddTapArea(select, "Filter", Place::Fill());
    filter.image->SetColor(FILTER);

    auto& control = sns.AddComponent<Sns::SnsStampAreaControl>(
        Sns::SnsStampAreaControl::Parts{.stampSelectCanvasGroup = &selectGroup,
                                        .snsStampAreaObject = &area,
                                        .stampTemplate = SNS_STAMP,
                                        .stampSelectTemplate = SNS_STAMP_SELECT,
                                        .stampAreaArrow = &arrows,
                                        .pagerControl = &pagerControl});
    // The listener does not wait for the task, so nothing added here may count on the slide being
    // over.
    inOut.button->OnClick().AddListener([&control] {
        Platform::Task<void> tap = control.OnClickStampInOutButton();
        (void)tap;
    });
    filter.button->OnClick().AddListener([&control] { control.OnClickStampFilterButton(); });
    return control;
}

// Builds one messenger from the bottom of the drawing order up: background, navigation, overlay,
// then the sns object with its lists and stamp area, and the enlarged stamp's layer on top.
// Controls are made as their parts become ready, and the manager comes last because it takes all
// of them.
Sns::SnsPanelManager& BuildSnsLayer(GameObject& root, const SnsForm& form) {
    MakeRect(root);
    // The messenger's background keeps every tap from the screen it opens over.
    Platform::UI::Image& bg =
        TakePresses(AddImage(root, "Bg", Place::Fill(), form.download ? Color{1, 1, 1, 0.92f} : DIM));
    auto& bgGroup = bg.GetGameObject().AddComponent<Platform::UI::CanvasGroup>();
    GameObject& navigation = AddPanel(root, "Navigation");
    // Stays null in the download form: no button is made, the manager is given null, and the
    // listener at the end is skipped.
    GameObject* back = nullptr;
    if (!form.download) {
        // Above the window, clear of its top edge and of the screen's.
        back = &AddButton(navigation, "BackButton", Place::At({220, 80}, {-820, 482}), "戻る",
                          ButtonRole::Secondary)
                    .button->GetGameObject();
    }
    GameObject& overlay = AddPanel(root, "Overlay");
    if (form.download) {
        AddText(overlay, "Caption", Place::At({760, 44}, {0, 476}), "ダウンロード中もメッセージが送れます",
                {.fontSize = 26, .color = {0.3f, 0.3f, 0.4f, 1}});
    }
    GameObject& sns = AddPanel(root, "Sns");
    if (!form.download)
        // Down to the screen's bottom edge, where the closed stamp area's button waits: ending above
        // it, the window's edge ran across the button. Its top stands just above the lists'.
        AddImage(sns, "Window", Place::At({1800, 960}, {0, -60}), WINDOW);

    const VerticalList fighters = AddVerticalList(sns, "FighterList", form.fighterList, 8);
    // Of each home and download pair one field is set and the other is null, chosen by
    // form.download. The contact control below follows the same rule.
    auto& fighterList = sns.AddComponent<Sns::SnsFighterListControl>(Sns::SnsFighterListControl::Parts{
        .snsFighterTemplate = form.fighterTemplate,
        .fighterListTransform = form.download ? nullptr : fighters.content,
        .fighterListTransform_Download = form.download ? fighters.content : nullptr,
        .scrollRect = form.download ? nullptr : fighters.scroll,
        .scrollRect_Download = form.download ? fighters.scroll : nullptr});

    GameObject& header = AddImage(sns, "ContactHeader", form.contactHeader, PANEL_BG).GetGameObject();
    // Leaves 8 above and below the icon: 110 - 16 = 94 at home. Set 10 in from the header's left
    // edge, the icon runs from -580 to -486.
    const float headerSide = form.contactHeader.size.y - 16;
    Platform::UI::Image& headerIcon = AddImage(
        header, "Icon",
        Place::At({headerSide, headerSide}, {-form.contactHeader.size.x / 2 + headerSide / 2 + 10, 0}),
        PICTURE);
    // The name takes the rest: 1180 - 94 - 40 = 1046 wide around 57, from -466 to 580, which
    // leaves 20 beside the icon and 10 at the right edge. The download form comes out with the
    // same gaps.
    Platform::UI::Text& headerName =
        AddText(header, "Name",
                Place::At({form.contactHeader.size.x - headerSide - 40, 60}, {headerSide / 2 + 10, 0}), {},
                {.fontSize = form.download ? 30 : 40, .alignment = TextAnchor::MiddleLeft});
    // Not fitted by the list itself: ConversationBesideStampArea, added below, fits this content
    // together with its view.
    const VerticalList contacts = AddVerticalList(sns, "ContactList", form.contactList, 16, false);
    auto& contact = sns.AddComponent<Sns::SnsContactControl>(Sns::SnsContactControl::Parts{
        .snsContactPlayerTemplate = form.playerTemplate,
        .snsContactCharacterTemplate = form.characterTemplate,
        .snsContactListTransform = form.download ? nullptr : contacts.content,
        .snsContactListTransform_Download = form.download ? contacts.content : nullptr,
        .snsContactScrollRect = form.download ? nullptr : contacts.scroll,
        .snsContactScrollRect_Download = form.download ? contacts.scroll : nullptr,
        .contactFighterIcon = &headerIcon,
        .contactFighterName = &headerName});
    // Built after the contact list, so that the open area draws over it, and before the component
    // below, which needs the area object.
    Sns::SnsStampAreaControl& stampArea = BuildStampArea(sns, root, form);
    const Place& list = form.contactList;
    const Place& stamps = form.stampRoot;
    // The list and the stamp root are siblings under the sns object, so their places can be
    // compared directly. areaTop is the top of the in/out button: -300 + 200 + 0 + 60 = -40 at
    // home, -356 + 190 + 16 + 60 = -90 in the download form.
    contacts.scroll->GetGameObject().AddComponent<ConversationBesideStampArea>(
        ConversationBesideStampArea::Parts{
            .scroll = contacts.scroll,
            .group = contacts.group,
            .area = stampArea.GetParts().snsStampAreaObject,
            .top = list.position.y + list.size.y / 2,
            .bottom = list.position.y - list.size.y / 2,
            .areaTop = stamps.position.y + stamps.size.y / 2 + form.stampButtonLift + STAMP_BUTTON.y});

    auto& manager = root.AddComponent<Sns::SnsPanelManager>(
        Sns::SnsPanelManager::Parts{.bgCanvasGroup = &bgGroup,
                                    .navigationObject = &navigation,
                                    .snsObject = &sns,
                                    .snsFighterListControl = &fighterList,
                                    .snsStampAreaControl = &stampArea,
                                    .snsContactControl = &contact,
                                    .backButton = back,
                                    .overlay = &overlay});
    if (back != nullptr) {
        // The press starts the closing and returns without waiting for it.
        back->GetComponent<Platform::UI::Button>()->OnClick().AddListener([&manager] {
            Platform::Task<void> closing = manager.OnClickBackButton();
            (void)closing;
        });
    }
    return manager;
}

// --- the home panel ------------------------------------------------------------------------------

void BuildBanner(GameObject& root, Vector2 size) {
    // The size has to match the view of the strip that shows the banner: the registrations and the
    // AddBannerStrip calls both name {600, 250} and {600, 150}.
    MakeRect(root, Place::At(size));
    Platform::UI::Image& image = AddImage(root, "Image", Place::Fill(), PICTURE);
    auto& banner = root.AddComponent<Home::Banner>(&image);
    const ButtonParts tap = AddTapArea(root, "Button", Place::Fill());
    tap.button->OnClick().AddListener([&banner] { banner.OnClickButton(); });
}

void BuildBannerDot(GameObject& root) {
    MakeRect(root, Place::At({18, 18}));
    // Left without a picture here; the indicator is given the on and off sprites in
    // AddBannerStrip.
    root.AddComponent<Platform::UI::Image>();
}

Home::BannerListScroll& AddBannerStrip(GameObject& parent, const std::string& name, Vector2 bannerSize,
                                       Vector2 top) {
    // The frame hangs from its top edge, so that the shorter frame without dots keeps the banner in
    // place and gives up only the dots' row below it.
    constexpr float MARGIN = 12;
    constexpr float DOT_ROW = 30;
    // A margin on both sides, and below the banner the row for the dots: 600 by 250 gives 600 + 24
    // = 624 by 250 + 24 + 30 = 304.
    const Vector2 stripSize{bannerSize.x + 2 * MARGIN, bannerSize.y + 2 * MARGIN + DOT_ROW};
    const auto frameColor = Color{0.3f, 0.32f, 0.4f, 1};
    Platform::UI::Image& frame = AddImage(parent, name, Place::At(stripSize, top), frameColor);
    GameObject& strip = frame.GetGameObject();
    // Pins an object to the middle of its parent's top edge; y is where its own top edge comes,
    // negative for below.
    const auto hang = [](GameObject& object, float y) {
        Platform::Engine::RectTransform& rect = *object.GetRectTransform();
        rect.SetAnchors({0.5f, 1}, {0.5f, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetAnchoredPosition({0, y});
    };
    // Set after the strip is placed, this turns the given place from the centre into the top edge:
    // the campaign strip at 400 runs down to 400 - 304 = 96.
    strip.GetRectTransform()->SetPivot({0.5f, 1});
    GameObject& view = AddPanel(strip, "View", Place::At(bannerSize));
    hang(view, -MARGIN);
    view.AddComponent<Platform::UI::Image>().SetColor(Color::Clear());
    view.AddComponent<Platform::UI::Mask>();
    GameObject& content = AddPanel(view, "Content", Place::At(bannerSize));
    auto& carousel = view.AddComponent<Component::Scroll::AutoMoveInfiniteScroll>();
    carousel.SetContent(content.GetRectTransform());
    carousel.SetViewport(view.GetRectTransform());
    carousel.SetHorizontal(true);
    carousel.SetVertical(false);
    carousel.SetInertia(false);
    GameObject& indicatorObject = AddPanel(strip, "PageIndicator", Place::At({300, 22}));
    // Six below the banner: 12 + 250 + 6 = 268 from the frame's top, so the band of 22 ends at
    // 290, within the frame's 304.
    hang(indicatorObject, -(MARGIN + bannerSize.y + 6));
    // A child of the strip and not of the indicator, so the layout group below gives it no place
    // among the dots.
    GameObject& dotBase = AddPanel(strip, "DotBase", Place::At({18, 18}));
    dotBase.SetActive(false);
    auto& dotRow = indicatorObject.AddComponent<Platform::UI::HorizontalLayoutGroup>();
    dotRow.SetSpacing(10);
    dotRow.SetChildAlignment(TextAnchor::MiddleCenter);
    dotRow.SetChildForceExpandWidth(false);
    dotRow.SetChildForceExpandHeight(false);
    auto& indicator = indicatorObject.AddComponent<Scene::Common::PageIndicator>(
        Scene::Common::PageIndicator::Parts{.pageBaseObj = &dotBase,
                                            .pageBaseTemplate = BANNER_DOT,
                                            .parentTransForm = &indicatorObject,
                                            .onSprite = SolidSprite({1, 1, 1, 1}, 18, 18),
                                            .offSprite = SolidSprite({0.55f, 0.57f, 0.62f, 1}, 18, 18)});
    // The two frames differ only by the dots' row: 624 by 304 with dots and 624 by 274 without.
    // The casts would drop a fraction, but these sizes are whole.
    return strip.AddComponent<Home::BannerListScroll>(Home::BannerListScroll::Parts{
        .autoMoveInfiniteScroll = &carousel,
        .pageIndicator = &indicator,
        .frameImage = &frame,
        .hidePageFrame =
            SolidSprite(frameColor, static_cast<int>(stripSize.x), static_cast<int>(stripSize.y - DOT_ROW)),
        .showPageFrame =
            SolidSprite(frameColor, static_cast<int>(stripSize.x), static_cast<int>(stripSize.y))});
}

GameObject& AddSideButton(GameObject& parent, const std::string& name, const std::string& label, float y,
                          bool badge, GameObject** badgeObject) {
    // The side buttons stand in one column at -820. The callers step y by 120, which leaves 20
    // between buttons 100 high.
    const ButtonParts button =
        AddButton(parent, name, Place::At({220, 100}, {-820, y}), label, ButtonRole::Secondary);
    // badgeObject is written only when badge is true and must then point somewhere; without a
    // badge null may be passed, as for the information button. Centred at {100, 40}, the badge
    // stands 7 out over the button's right and upper edges, and it starts hidden.
    if (badge) {
        *badgeObject =
            &AddImage(button.button->GetGameObject(), "Badge", Place::At({34, 34}, {100, 40}), BADGE)
                 .GetGameObject();
        (*badgeObject)->SetActive(false);
    }
    return button.button->GetGameObject();
}

void BuildMypagePanel(GameObject& root) {
    MakeRect(root);
    auto& group = root.AddComponent<Platform::UI::CanvasGroup>();
    GameObject& left = AddPanel(root, "Left");
    GameObject& center = AddPanel(root, "Center");
    GameObject& right = AddPanel(root, "Right");

    // Filled in by AddSideButton and handed to the panel below, so the buttons have to be made
    // before the panel's Parts.
    GameObject* missionBadge = nullptr;
    GameObject* presentBadge = nullptr;
    GameObject* snsBadge = nullptr;
    GameObject& information = AddSideButton(left, "InfomationButton", "お知らせ", 250, false, nullptr);
    GameObject& mission = AddSideButton(left, "MissionButton", "ミッション", 130, true, &missionBadge);
    GameObject& present = AddSideButton(left, "PresentButton", "プレゼント", 10, true, &presentBadge);
    GameObject& messenger = AddSideButton(left, "SnsButton", "メッセージ", -110, true, &snsBadge);

    Platform::UI::Image& card = AddImage(center, "CharacterCard", Place::At({460, 650}, {-120, 10}), PICTURE);
    Platform::UI::Image& full = AddImage(center, "CharacterFull", Place::At({680, 720}, {-170, 10}), PICTURE);
    // The card and the full picture overlap, so just one starts enabled. The image is switched off
    // here, not its object.
    full.SetEnabled(false);
    // Has the card's size and place, so a press anywhere on the card counts. The full picture is
    // larger, and its outer parts lie outside this area.
    const ButtonParts fighterTap = AddTapArea(center, "CharacterButton", Place::At({460, 650}, {-120, 10}));
    Platform::UI::Image& nameBack =
        AddImage(center, "NameBack", Place::At({460, 64}, {-120, -352}), {1, 1, 1, 0.9f});
    Platform::UI::Text& name = AddText(nameBack.GetGameObject(), "Name", Place::Fill(), {}, {.fontSize = 36});
    GameObject& bubble =
        AddImage(center, "Serif", Place::At({500, 150}, {0, 300}), {1, 1, 1, 0.95f}).GetGameObject();
    auto& bubbleGroup = bubble.AddComponent<Platform::UI::CanvasGroup>();
    // The bubble starts transparent but active; the serif control is given this group along with
    // the text.
    bubbleGroup.SetAlpha(0);
    Platform::UI::Text& line = AddText(bubble, "Text", Place::Fill(), {}, {.fontSize = 30});
    Inset(line.GetGameObject(), 24, 24, 10, 10);
    auto& serif = bubble.AddComponent<Component::Serif::SerifControl>(&bubbleGroup, &line);
    // The voice mark shows on the character: a tap on it is a tap on the character.
    Platform::UI::Image& voiceMark =
        AddImage(center, "Voice", Place::At({54, 54}, {-290, 300}), {0.25f, 0.6f, 0.35f, 1});
    GameObject& sound = voiceMark.GetGameObject();
    sound.SetActive(false);
    // The tap area was made earlier, to lie under the name and the bubble, but gets its listener
    // only after this component, which the listener refers to.
    auto& character = center.AddComponent<Home::CharacterController>(
        Home::CharacterController::Parts{.serif = &serif,
                                         .nameText = &name,
                                         .soundImage = sound.GetComponent<Platform::UI::Image>(),
                                         .characterFullImage = &full,
                                         .characterCardImage = &card});
    fighterTap.button->OnClick().AddListener([&character] { character.OnChangeCharacter(); });

    // With its dots the campaign strip ends at 96, which leaves 56 above the event strip's top at
    // 40.
    Home::BannerListScroll& campaign = AddBannerStrip(right, "CampaignBanner", {600, 250}, {580, 400});
    Home::BannerListScroll& events = AddBannerStrip(right, "EventBanner", {600, 150}, {580, 40});
    auto& banners = right.AddComponent<Home::BannerController>(
        Home::BannerController::Parts{.campaignBannerListScroll = &campaign,
                                      .eventBannerListScroll = &events,
                                      .campaignBanner = MYPAGE_CAMPAIGN_BANNER,
                                      .eventBanner = MYPAGE_EVENT_BANNER});

    auto& panel =
        root.AddComponent<Home::MypagePanel>(Home::MypagePanel::Parts{.missionBadge = missionBadge,
                                                                      .presentBadge = presentBadge,
                                                                      .snsBadge = snsBadge,
                                                                      .bannerController = &banners,
                                                                      .characterController = &character});
    // The three roots and the canvas group go in by a second call. The listeners are added after
    // it, so a press cannot reach the panel before it has all its parts.
    panel.SetPanelParts({.leftRootObject = &left,
                         .centerRootObject = &center,
                         .rightRootObject = &right,
                         .canvasGroup = &group});
    information.GetComponent<Platform::UI::Button>()->OnClick().AddListener(
        [&panel] { panel.OnClickInfomationSideButton(); });
    mission.GetComponent<Platform::UI::Button>()->OnClick().AddListener(
        [&panel] { panel.OnClickMissionSideButton(); });
    present.GetComponent<Platform::UI::Button>()->OnClick().AddListener(
        [&panel] { panel.OnClickPresentSideButton(); });
    messenger.GetComponent<Platform::UI::Button>()->OnClick().AddListener(
        [&panel] { panel.OnClickSnsSideButton(); });
}

// --- the home screen ------------------------------------------------------------------------------

// Drawing order, lowest first: the background, the home panel, the frame, then the messenger's
// layer, which covers the frame while it is open.
void BuildMypageScene(GameObject& root) {
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    AddImage(root, "Bg", Place::Fill(), MYPAGE_BG);
    // Made by name, as the messenger is below, so both templates have to be registered before this
    // builder runs.
    GameObject* panelObject = Templates::Instantiate(MYPAGE_PANEL, &root);
    Scene::Common::HeaderFooterController& frame = Frame::BuildFrame(root);
    GameObject* snsObject = Templates::Instantiate(SNS_PANEL, &root);
    snsObject->SetSortingOrder(Frame::FRAME_COVER_SORTING_ORDER);
    Home::Mission::MissionDialog& missionDialog = BuildMissionDialog(root);
    Home::PresentBox::PresentBoxDialog& presentBoxDialog = BuildPresentBoxDialog(root);
    // The receipt list opens over the missions and the present box.
    Home::RecieveDialog& recieveDialog = BuildRecieveDialog(root);
    // Comes after the other dialogs, to draw over them. The returned reference is not kept, and
    // the scene's parts have no entry for this dialog.
    BuildCautionDialog(root);
    // Made once everything it is given exists: the panel, the messenger and three dialogs go in as
    // parts, the frame by a separate call.
    auto& scene =
        GameObject::Create("SceneManager", &root)->AddComponent<Scene::Mypage::MYP001::SceneManager>();
    scene.SetSceneParts({.mypagePanel = panelObject->GetComponent<Home::MypagePanel>(),
                         .snsPanelManager = snsObject->GetComponent<Sns::SnsPanelManager>(),
                         .missionDialog = &missionDialog,
                         .recieveDialog = &recieveDialog,
                         .presentBoxDialog = &presentBoxDialog});
    scene.SetHeaderFooterController(&frame);
}

}  // namespace

Sns::SnsPanelManager& BuildDownloadSnsPanel(GameObject& place) {
    // Builds the same layer as the SNS_PANEL_DOWNLOAD template, but straight under the given
    // place, and returns the manager so that the caller need not look it up.
    GameObject& root = AddPanel(place, SNS_PANEL_DOWNLOAD);
    return BuildSnsLayer(root, DOWNLOAD_FORM);
}

void RegisterMypageLayouts() {
    // The scene's builder and the controls ask for these by name, so they all have to be
    // registered before the home scene opens. Their order here matters little, since a builder
    // runs when its template is instantiated.
    Templates::Register(MYPAGE_PANEL, BuildMypagePanel);
    Templates::Register(MYPAGE_CAMPAIGN_BANNER, [](GameObject& root) { BuildBanner(root, {600, 250}); });
    Templates::Register(MYPAGE_EVENT_BANNER, [](GameObject& root) { BuildBanner(root, {600, 150}); });
    Templates::Register(BANNER_DOT, BuildBannerDot);
    Templates::Register(SNS_PANEL, [](GameObject& root) { BuildSnsLayer(root, HOME_FORM); });
    Templates::Register(SNS_PANEL_DOWNLOAD, [](GameObject& root) { BuildSnsLayer(root, DOWNLOAD_FORM); });
    Templates::Register(SNS_FIGHTER_PANEL, [](GameObject& root) {
        BuildFighterPanel(root, {490, 130}, false);
    });
    Templates::Register(SNS_FIGHTER_PANEL_DOWNLOAD, [](GameObject& root) {
        BuildFighterPanel(root, {190, 130}, true);
    });
    // Both widths leave 20 to spare inside the conversation's padding: 1180 - 20 = 1160 for rows
    // of 1140, and 560 - 20 = 540 for rows of 520.
    Templates::Register(SNS_CONTACT_PLAYER, [](GameObject& root) { BuildContactPlayer(root, 1140); });
    Templates::Register(SNS_CONTACT_CHARACTER, [](GameObject& root) { BuildContactCharacter(root, 1140); });
    Templates::Register(SNS_CONTACT_PLAYER_DOWNLOAD, [](GameObject& root) { BuildContactPlayer(root, 520); });
    Templates::Register(SNS_CONTACT_CHARACTER_DOWNLOAD,
                        [](GameObject& root) { BuildContactCharacter(root, 520); });
    Templates::Register(SNS_STAMP, BuildStamp);
    Templates::Register(SNS_STAMP_SELECT, BuildStampSelect);
    Templates::Register(SNS_STAMP_PAGE, [](GameObject& root) { BuildStampPage(root, HOME_FORM); });
    Templates::Register(SNS_STAMP_PAGE_DOWNLOAD,
                        [](GameObject& root) { BuildStampPage(root, DOWNLOAD_FORM); });
    RegisterMypageDialogTemplates();
    Templates::Register(MYPAGE_SCENE, BuildMypageScene);
    // Opening the scene means instantiating its template without a parent; the new root is not
    // kept here.
    Platform::Engine::SceneManager::RegisterScene(MYPAGE_SCENE, [] { Templates::Instantiate(MYPAGE_SCENE); });
}

}  // namespace VRDA::UI::Layout::Mypage
