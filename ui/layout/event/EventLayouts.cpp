/*
 * Builds the event screens' object trees in code and hands the finished pieces to the components
 * that run them. A builder shapes its root, adds children, gathers pointers to them in a Parts
 * struct and gives that struct to a component. Builders refer to one another by template name: a
 * scene instantiates its panel and dialogs, and a dialog passes on the names of its rows.
 * Positions are offsets between centres unless anchors are changed, and later children lie over
 * earlier ones, so the order of calls is also the order of layers. RegisterEventLayouts must run
 * before either scene is loaded.
 */
#include "ui/layout/event/EventLayouts.h"

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentHeightFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/ScrollListKit.h"
#include "ui/layout/battle/FightListLayouts.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/layout/dialog/DialogLayouts.h"
#include "ui/layout/event/EventLayoutKit.h"
#include "ui/layout/frame/FrameLayouts.h"
#include "ui/layout/services/ServiceLayouts.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationConFirmationUIPanel.h"
#include "ui/scene/battle/bat001/ui/FightOrganizationUIPanel.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/dialog/RivalDetailDialog.h"
#include "ui/scene/event/eve001/SceneManager.h"
#include "ui/scene/event/eve001/ui/EventPayDialog.h"
#include "ui/scene/event/eve001/ui/EventPenetrationPanel.h"
#include "ui/scene/event/eve001/ui/PointReward.h"
#include "ui/scene/event/eve001/ui/RankingDialog.h"
#include "ui/scene/event/eve001/ui/RankingListUiController.h"
#include "ui/scene/event/eve001/ui/RankingReward.h"
#include "ui/scene/event/eve001/ui/RankingRewardItem.h"
#include "ui/scene/event/eve002/SceneManager.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TutorialDialog.h"

namespace VRDA::UI::Layout::Event {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Platform::UI::TextAnchor;
using ::VRDA::UI::Component::Button::ToggleButton;
using ::VRDA::UI::Component::Button::ToggleButtonGroup;
namespace EventUI = Scene::Event::EVE001::UI;

// The dialog's pieces stack inside half a window height of 430: tabs at 860 / 2 - 150 = 280 reach
// down to 245, the list at -10 runs from 240 to -260, and the button at -330 starts at -280. A
// taller list or tab runs into its neighbour, so change these sizes together.
constexpr Vector2 DIALOG_WINDOW{1500, 860};
constexpr Vector2 DIALOG_BUTTON{320, 100};
constexpr Vector2 DIALOG_LIST{1300, 500};
// Rows are 40 narrower than the list's 1300, which leaves a margin of 20 on each side.
constexpr Vector2 RANK_ROW{1260, 110};
constexpr Vector2 REWARD_ROW{1260, 235};
constexpr Vector2 REWARD_ITEM{560, 130};
constexpr Vector2 POINT_ROW{1260, 150};
constexpr Vector2 TAB{300, 70};
constexpr Color INK{0.10f, 0.10f, 0.37f, 1};

// A two-tab group over the dialog's list.
ToggleButtonGroup& AddTabs(GameObject& window, const char* first, const char* second) {
    // Two tabs 300 wide at -170 and 170 leave 40 between them. The panel covers -600 to 100 in the
    // window, so the player's own standing can begin at 140.
    GameObject& tabs = AddPanel(window, "Tabs", Place::At({700, TAB.y}, {-250, DIALOG_WINDOW.y / 2 - 150}));
    ToggleButton& one = AddTab(tabs, "Tab1", Place::At(TAB, {-170, 0}), first);
    ToggleButton& two = AddTab(tabs, "Tab2", Place::At(TAB, {170, 0}), second);
    // The buttons go in caption order, so the first entry belongs to the first caption. The group
    // receives plain pointers to buttons that live under the same panel.
    return tabs.AddComponent<ToggleButtonGroup>(std::vector<ToggleButton*>{&one, &two});
}

// The player's own standing beside the tabs: rank, then points.
std::pair<Platform::UI::Text*, Platform::UI::Text*> AddOwnStanding(GameObject& window) {
    GameObject& own = AddPanel(window, "Own", Place::At({560, 70}, {420, DIALOG_WINDOW.y / 2 - 150}));
    Label(own, "RankCaption", Place::At({110, 60}, {-220, 0}), 26, INK, TextAnchor::MiddleRight, "順位");
    Platform::UI::Text& rank = Label(own, "Rank", Place::At({140, 60}, {-90, 0}), 32, INK);
    Label(own, "PointCaption", Place::At({110, 60}, {50, 0}), 26, INK, TextAnchor::MiddleRight, "Pt");
    Platform::UI::Text& point = Label(own, "Point", Place::At({160, 60}, {190, 0}), 32, INK);
    // Both halves have the same type, so swapping them would compile and show the points as the
    // rank. The captions are not returned, since their text is fixed.
    return {&rank, &point};
}

// Gives both dialogs the same list box, with sideways scrolling off because the rows fit its
// width. Laying out the content is left to the caller: the ranking dialog adds a recycling scroll
// to the view, the reward dialog a column to the content.
ScrollList AddList(GameObject& window) {
    const ScrollList list =
        AddScrollList(window, "List", Place::At(DIALOG_LIST, {0, -10}), {0.90f, 0.92f, 0.96f, 1});
    list.scroll->SetHorizontal(false);
    return list;
}

// Builds what the two dialogs share: the component on the root, the frame and one button at the
// foot. Dialog must work with BindDialogFrame and have a SetButtonParts that takes a button and
// its text. The callers add their own contents afterwards and find the window again by name.
template <class Dialog>
Dialog& AddDialog(GameObject& root) {
    auto& dialog = root.AddComponent<Dialog>();
    // The list takes the middle of the window, so the frame is made without its message.
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = DIALOG_WINDOW, .withMessage = false});
    BindDialogFrame(dialog, frame);
    // The centre lies at -860 / 2 + 100 = -330, so a button 100 high ends at -380, 50 above the
    // window's lower edge. No caption is given here; the dialog receives the label together with
    // the button.
    const ButtonParts close = AddButton(
        *frame.window, "Button", Place::At(DIALOG_BUTTON, {0, -DIALOG_WINDOW.y / 2 + DIALOG_BUTTON.y}));
    dialog.SetButtonParts({.button = close.button, .buttonText = close.label});
    return dialog;
}

// Lays one row out from left to right in a width of 1260: crown, position, card, name with the
// rank beneath, points. The controller is added last because it takes the finished parts as its
// argument.
void BuildRankingRow(GameObject& root) {
    MakeRect(root, Place::At(RANK_ROW));
    AddImage(root, "Bg", Place::Fill(), Color::White());
    // A clear image with a rim 6 wide outlines the row without hiding the white ground beneath. It
    // starts inactive, like the crown, and both go to the controller, which can switch them for
    // the player shown.
    GameObject& frame = AddImage(root, "Frame", Place::Fill(), Color::Clear()).GetGameObject();
    frame.GetComponent<Platform::UI::Image>()->SetRim(6, {0.95f, 0.55f, 0.10f, 1});
    frame.SetActive(false);
    Platform::UI::Image& crown = AddImage(root, "Crown", Place::At({70, 70}, {-570, 0}), Color::White());
    crown.GetGameObject().SetActive(false);
    EventUI::RankingListUiController::Parts parts;
    // This is the position at the row's left, while parts.rank is the value beside the RANK
    // caption below the name. The two texts have similar names, so keep their assignments apart.
    parts.ranking =
        &Label(root, "Ranking", Place::At({120, 60}, {-470, 0}), 36, INK, TextAnchor::MiddleCenter);
    parts.cardIcon = &AddImage(root, "CardIcon", Place::At({90, 90}, {-350, 0}), Color::White());
    parts.playerName = &Label(root, "PlayerName", Place::At({480, 50}, {-40, 18}), 30, INK);
    Label(root, "RankCaption", Place::At({100, 40}, {-230, -26}), 22, INK, TextAnchor::MiddleLeft, "RANK");
    parts.rank = &Label(root, "Rank", Place::At({120, 40}, {-110, -26}), 26, INK);
    // Right-aligned, so long and short numbers alike end at 420 + 130 = 550, just before the
    // unit's box begins at 560.
    parts.point = &Label(root, "Point", Place::At({260, 60}, {420, 0}), 34, INK, TextAnchor::MiddleRight);
    Label(root, "PointCaption", Place::At({60, 60}, {590, 0}), 26, INK, TextAnchor::MiddleLeft, "Pt");
    parts.crown = &crown;
    parts.frame = &frame;
    root.AddComponent<EventUI::RankingListUiController>(parts);
}

// Fills the shared dialog with tabs, the player's standing and a recycling list of ranking rows.
// The parts are gathered over the whole function and moved into the dialog by the last statement,
// so nothing may read them after it.
void BuildRankingDialog(GameObject& root) {
    auto& dialog = AddDialog<EventUI::RankingDialog>(root);
    // The lookup goes by name and its result is dereferenced at once, so the frame's window object
    // has to be called Window. The reward dialog relies on the same name.
    GameObject& window = *root.Find("Window");
    EventUI::RankingDialog::RankingParts parts;
    parts.toggleButtonGroup = &AddTabs(window, "トップ", "自分の周辺");
    const auto own = AddOwnStanding(window);
    parts.myRankText = own.first;
    parts.myPointText = own.second;
    const ScrollList list = AddList(window);
    parts.rankingContent = list.content;
    // The row's template name goes to the dialog here and to the scroll as itemTemplate below; a
    // different row layout has to be named in both places.
    parts.baseRankObj = RANKING_ROW;
    parts.crownTop1 = SolidSprite({0.95f, 0.78f, 0.15f, 1}, 4, 4);
    parts.crownTop2 = SolidSprite({0.75f, 0.77f, 0.82f, 1}, 4, 4);
    parts.crownTop3 = SolidSprite({0.75f, 0.48f, 0.25f, 1}, 4, 4);
    // The message has the list's size and position and is added after it, so once active it veils
    // the rows at an opacity of 0.9. It starts inactive, and the dialog receives the object to
    // switch.
    GameObject& aggregate =
        AddImage(window, "AggregateMessage", Place::At(DIALOG_LIST, {0, -10}), {1, 1, 1, 0.9f})
            .GetGameObject();
    Label(aggregate, "Text", Place::Fill(), 36, INK, TextAnchor::MiddleCenter, "集計中です");
    aggregate.SetActive(false);
    parts.aggregateMessage = &aggregate;
    // The scroll sits on the list's view. A left padding of 20 centres a row of 1260 in 1300, and
    // a row of 110 with a gap of 10 repeats every 120, so about four rows fit the height of 500.
    // The item count comes from the dialog's own constant, which keeps the two in step.
    parts.infinityScroll = &list.view->AddComponent<::VRDA::UI::Component::Scroll::ItemRecyclingScroll>(
        ::VRDA::UI::Component::Scroll::ItemRecyclingScroll::Settings{
            .scrollRect = list.scroll,
            .padding = {.left = 20, .top = 10, .bottom = 10},
            .spacing = {0, 10},
            .itemTemplate = RANKING_ROW,
            .instantateItemInOneLine = EventUI::RankingDialog::RANKING_LIST_NUM,
            .lineCount = 1,
            .direction = ::VRDA::UI::Component::Scroll::ItemRecyclingScroll::Direction::Vertical});
    dialog.SetRankingParts(std::move(parts));
}

// One reward inside a tier: the icon spans -265 to -155 and the text -140 to 260, within half a
// width of 280. The tier's grid uses the same REWARD_ITEM as its cell size, so a change there
// reaches both.
void BuildRewardItem(GameObject& root) {
    MakeRect(root, Place::At(REWARD_ITEM));
    AddImage(root, "Bg", Place::Fill(), {0.96f, 0.97f, 1, 1});
    EventUI::RankingRewardItem::Parts parts;
    parts.itemIcon = &AddImage(root, "ItemIcon", Place::At({110, 110}, {-210, 0}), Color::White());
    parts.itemMessageText = &Label(root, "Message", Place::At({400, 80}, {60, 0}), 28, INK);
    root.AddComponent<EventUI::RankingRewardItem>(parts);
}

// Builds a ranking tier whose height depends on how many rewards it holds. Its blocks hang from
// the top edge: the head ends 85 below it and the rewards begin at 90. One line of items ends at
// 90 + 130 = 220, inside the row's 235; a second ends at 220 + 23 + 130 = 373, so each further
// line needs 153 more.
void BuildRankingReward(GameObject& root) {
    MakeRect(root, Place::At(REWARD_ROW));
    // Sized from the top, so that more lines of items grow the row downwards.
    Platform::UI::Image& my = AddImage(root, "MyPanel", Place::At(REWARD_ROW), Color::White());
    // Anchors and pivot come before the position, because the position is measured from the
    // anchors to the pivot. Zero then puts the panel's top edge exactly on the row's top edge.
    my.GetGameObject().GetRectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    my.GetGameObject().GetRectTransform()->SetPivot({0.5f, 1});
    my.GetGameObject().GetRectTransform()->SetAnchoredPosition({0, 0});
    EventUI::RankingReward::Parts parts;
    // The row and its white panel are separate rectangles, so a change of height has to reach
    // both; the component therefore gets the two of them.
    parts.basePanelRectTramsform = root.GetRectTransform();
    parts.myPanelRectTramsform = my.GetGameObject().GetRectTransform();
    GameObject& head = AddPanel(root, "Head", Place::At({REWARD_ROW.x, 80}));
    head.GetRectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    // The head's pivot stays in its centre, unlike the panel's, so -45 with a height of 80 places
    // it from 5 to 85 below the top.
    head.GetRectTransform()->SetAnchoredPosition({0, -45});
    parts.crownImage = &AddImage(head, "Crown", Place::At({64, 64}, {-580, 0}), Color::White());
    parts.rankingText = &Label(head, "RankingText", Place::At({700, 70}, {-170, 0}), 35, INK);
    parts.borderText =
        &Label(head, "BorderText", Place::At({360, 60}, {420, 0}), 30, INK, TextAnchor::MiddleRight);
    GameObject& items = AddPanel(root, "Rewards", Place::At({REWARD_ROW.x - 40, 300}));
    items.GetRectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    items.GetRectTransform()->SetPivot({0.5f, 1});
    items.GetRectTransform()->SetAnchoredPosition({0, -90});
    // Two columns of 560 with 20 between them take 1140 of the 1220 available. The fixed column
    // count makes a third reward start a new line.
    auto& grid = items.AddComponent<Platform::UI::GridLayoutGroup>();
    grid.SetCellSize(REWARD_ITEM);
    grid.SetSpacing({20, 23});
    grid.SetConstraint(Platform::UI::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(2);
    parts.rewardContent = &items;
    parts.rewardItemPrefab = RANKING_REWARD_ITEM;
    // Reads one row of GRADE_COLOURS as an opaque colour; k has to be 0 to 3. Index 2 feeds the
    // brown looks, and index 3, the white grade, gives a grey of 0.45, 0.45, 0.50 that still shows
    // on the white panel.
    const auto colour = [](int k) {
        return Color{GRADE_COLOURS[k][0], GRADE_COLOURS[k][1], GRADE_COLOURS[k][2], 1};
    };
    // A grade's crown and its text take the same index, which keeps their colours equal.
    parts.crownGold = SolidSprite(colour(0), 4, 4);
    parts.crownSilver = SolidSprite(colour(1), 4, 4);
    parts.crownBrown = SolidSprite(colour(2), 4, 4);
    parts.crownWhite = SolidSprite(colour(3), 4, 4);
    parts.fontGold = colour(0);
    parts.fontSilver = colour(1);
    parts.fontBrown = colour(2);
    parts.fontWhite = colour(3);
    root.AddComponent<EventUI::RankingReward>(std::move(parts));
}

// Builds a row with a point total on the left and its reward on the right. The marks for a row's
// state are added over these contents and start hidden.
void BuildPointReward(GameObject& root) {
    MakeRect(root, Place::At(POINT_ROW));
    AddImage(root, "Bg", Place::Fill(), Color::White());
    EventUI::PointReward::Parts parts;
    // The number ends a space short of its unit, as the ranking tiers write "1,000 Pt".
    parts.eventPointText =
        &Label(root, "EventPoint", Place::At({300, 60}, {-452, 0}), 34, INK, TextAnchor::MiddleRight);
    // The number's box ends at -452 + 150 = -302 and this one begins at -260 - 30 = -290, which
    // makes the gap 12 wide. Moving either box changes it.
    Label(root, "PointCaption", Place::At({60, 60}, {-260, 0}), 26, INK, TextAnchor::MiddleLeft, "Pt");
    parts.itemIcon = &AddImage(root, "ItemIcon", Place::At({120, 120}, {-130, 0}), Color::White());
    parts.itemMessageText = &Label(root, "Message", Place::At({560, 80}, {240, 0}), 30, INK);
    // Each filter covers half of the 1260: this one from -630 to 0, the other from 0 to 630.
    // Together they shade the entire row, and as separate objects they can also shade one half
    // alone.
    parts.filterLeft =
        &AddImage(root, "FilterLeft", Place::At({630, POINT_ROW.y}, {-315, 0}), {0, 0, 0, 0.35f})
             .GetGameObject();
    parts.filterRight =
        &AddImage(root, "FilterRight", Place::At({630, POINT_ROW.y}, {315, 0}), {0, 0, 0, 0.35f})
             .GetGameObject();
    // Added after the filters, so the stamp stays bright when they are on.
    GameObject& stamp =
        AddImage(root, "Stamp", Place::At({160, 70}, {520, 0}), {0.85f, 0.20f, 0.20f, 1}).GetGameObject();
    Label(stamp, "Text", Place::Fill(), 28, Color::White(), TextAnchor::MiddleCenter, "獲得済");
    parts.stamp = &stamp;
    // A new row starts unmarked. PointReward receives these same objects and can switch them on.
    for (GameObject* mark : {parts.filterLeft, parts.filterRight, parts.stamp}) {
        mark->SetActive(false);
    }
    root.AddComponent<EventUI::PointReward>(parts);
}

// Stacks its rows in a layout column instead of recycling them as the ranking dialog does, since
// tiers differ in height. One content serves both kinds of row: the dialog gets a template name
// for the ranking tiers and another for the point rows.
void BuildPayDialog(GameObject& root) {
    auto& dialog = AddDialog<EventUI::EventPayDialog>(root);
    GameObject& window = *root.Find("Window");
    EventUI::EventPayDialog::PayParts parts;
    parts.toggleButtonGroup = &AddTabs(window, "ランキング報酬", "ポイント報酬");
    const auto own = AddOwnStanding(window);
    parts.myRankText = own.first;
    parts.myPointText = own.second;
    const ScrollList list = AddList(window);
    auto& column = list.content->AddComponent<Platform::UI::VerticalLayoutGroup>();
    // The first row as far from the list's top edge, and the last from its end, as each from the next.
    constexpr float ROW_GAP = 16;
    // Three point rows need 3 * 150 + 4 * 16 = 514 and two tiers with one line of items 2 * 235 +
    // 3 * 16 = 518, so either already outgrows the view's 500 and has to scroll.
    column.SetSpacing(ROW_GAP);
    column.SetPadding({.top = ROW_GAP, .bottom = ROW_GAP});
    column.SetChildAlignment(TextAnchor::UpperCenter);
    // Without forced expansion spare height is not shared out between the rows, so a short list
    // stays packed at the top.
    column.SetChildForceExpandHeight(false);
    column.SetChildForceExpandWidth(false);
    // Each row keeps its own height: a tier's grows with its items.
    column.SetChildControlHeight(false);
    column.SetChildControlWidth(false);
    // The content as tall as its rows: held at the view's height, the column squeezed the rows
    // together and each tier lay over the bottom of the one above.
    list.content->AddComponent<Platform::UI::ContentHeightFitter>(DIALOG_LIST.y);
    parts.scrollRect = list.scroll;
    parts.content = list.content;
    parts.rankingPayPrefab = RANKING_REWARD;
    parts.pointPayPrefab = POINT_REWARD;
    dialog.SetPayParts(std::move(parts));
}

// Builds the event top's panel: standing and next reward on the right, the intruder's countdown on
// the left, the buttons in the centre. AddSlidingPanel has to come before these blocks, since the
// side objects read from PanelParts are their parents.
void BuildPenetrationPanel(GameObject& root) {
    MakeRect(root);
    // The event's picture behind everything; it stays while the sides slide.
    Platform::UI::Image& bg = AddImage(root, "EventBg", Place::Fill(), Color::White());
    auto& panel = AddSlidingPanel<EventUI::EventPenetrationPanel>(root);
    GameObject& left = *panel.PanelParts().leftRootObject;
    GameObject& center = *panel.PanelParts().centerRootObject;
    GameObject& right = *panel.PanelParts().rightRootObject;
    EventUI::EventPenetrationPanel::EventParts parts;
    parts.bgImage = &bg;

    // The player's standing and the next reward on the right.
    GameObject& standing =
        AddImage(right, "Standing", Place::At({620, 330}, {560, 110}), {0, 0, 0, 0.55f}).GetGameObject();
    Label(standing, "RankCaption", Place::At({240, 50}, {-160, 120}), 28, Color::White(),
          TextAnchor::MiddleLeft, "イベント順位");
    parts.rankingText = &Label(standing, "Ranking", Place::At({260, 60}, {160, 120}), 36, Color::White());
    Label(standing, "PointCaption", Place::At({240, 50}, {-160, 60}), 28, Color::White(),
          TextAnchor::MiddleLeft, "イベントPt");
    parts.eventPointText =
        &Label(standing, "EventPoint", Place::At({260, 60}, {160, 60}), 36, Color::White());
    Platform::UI::Image& reward =
        AddImage(standing, "RewardPanel", Place::At({580, 120}, {0, -40}), Color::White());
    parts.reWardPanel = &reward;
    parts.nextIcon =
        &AddImage(reward.GetGameObject(), "NextIcon", Place::At({60, 60}, {-240, 20}), Color::White());
    // The mark beside the next reward has a yellow and a grey look. The panel receives both
    // sprites, while the icon itself starts plain white.
    parts.nextOnSprite = SolidSprite({0.95f, 0.80f, 0.25f, 1}, 4, 4);
    parts.nextOffSprite = SolidSprite({0.55f, 0.55f, 0.55f, 1}, 4, 4);
    Label(reward.GetGameObject(), "NextCaption", Place::At({220, 40}, {-80, 25}), 24, Color::White(),
          TextAnchor::MiddleLeft, "次の報酬まで");
    parts.nextRewardText = &Label(reward.GetGameObject(), "NextReward", Place::At({220, 50}, {-80, -25}), 32,
                                  Color::White(), TextAnchor::MiddleLeft);
    parts.reWardItemIcon =
        &AddImage(reward.GetGameObject(), "RewardItemIcon", Place::At({100, 100}, {200, 0}), Color::White());
    // Last child of the reward block and as large as it, so once active it covers the icon, the
    // caption, the amount and the item. It is built inactive.
    GameObject& complete =
        AddImage(reward.GetGameObject(), "Complete", Place::Fill(), {0.25f, 0.25f, 0.25f, 0.9f})
            .GetGameObject();
    Label(complete, "Text", Place::Fill(), 30, Color::White(), TextAnchor::MiddleCenter, "全報酬獲得済み");
    complete.SetActive(false);
    parts.complete = &complete;
    parts.endDateText = &Label(standing, "EndDate", Place::At({560, 44}, {0, -135}), 26, Color::White(),
                               TextAnchor::MiddleRight);

    // The intruder's block with its countdown on the left.
    CountdownLabels countdown;
    // This call fills countdown, so the digit texts can be read from it only afterwards. The
    // caption ends at -130 + 130 = 0, and digits 60 wide at 60, 140 and 220 stand 20 apart and end
    // at 250, inside the block's half width of 280.
    parts.trespassingFight = &AddIntruderMark(left, Place::At({560, 90}, {-600, 190}),
                                              {.caption = {260, 60},
                                               .captionX = -130,
                                               .captionFont = 28,
                                               .digit = {60, 60},
                                               .colonWidth = 24,
                                               .digitX = {60, 140, 220},
                                               .digitFont = 34},
                                              countdown);
    parts.hourText = countdown.hour;
    parts.minutesText = countdown.minutes;
    parts.secondsText = countdown.seconds;

    // The six buttons along the bottom.
    GameObject& buttons = AddPanel(center, "Buttons", Place::At({1800, 100}, {0, -240}));
    // Places a button by its x alone. The positions below step by 290 and a button is 260 wide, so
    // 30 stays between neighbours. The first starts at -770 - 130 = -900, the row's left edge, and
    // the last ends at 680 + 130 = 810.
    const auto add = [&buttons](const char* name, float x, const char* caption, ButtonRole role) {
        return AddButton(buttons, name, Place::At({260, 90}, {x, 0}), caption, role);
    };
    const ButtonParts help = add("TutorialButton", -770, "遊び方", ButtonRole::Secondary);
    const ButtonParts story = add("StoryButton", -480, "ストーリー", ButtonRole::Secondary);
    const ButtonParts training = add("TrainingButton", -190, "トレーニング", ButtonRole::Secondary);
    const ButtonParts trespassing = add("TrespassingFightButton", 100, "乱入バトル", ButtonRole::Primary);
    const ButtonParts ranking = add("RankingButton", 390, "ランキング", ButtonRole::Secondary);
    const ButtonParts pay = add("PayButton", 680, "報酬", ButtonRole::Secondary);
    // The toggle's pictures carry its colours: the face's own tint stays out of them.
    trespassing.image->SetColor(Color::White());
    // Static, so the two pictures are made on the first build and shared by panels built later.
    static const auto on = SolidSprite({0.85f, 0.20f, 0.25f, 1}, 4, 4);
    static const auto off = SolidSprite({0.55f, 0.55f, 0.58f, 1}, 4, 4);
    // The toggle sits on the button's own object and uses its image and label, so switching it
    // changes the same face that receives the click below.
    parts.trespassingFightButton = &trespassing.button->GetGameObject().AddComponent<ToggleButton>(
        ToggleButton::Looks{.button = trespassing.button,
                            .targetImage = trespassing.image,
                            .text = trespassing.label,
                            .onImage = on,
                            .offImage = off});
    // The listeners keep a reference to the panel, and the buttons sit in that panel's own tree.
    // The cast to void drops what the handlers return, as a click has no use for it.
    help.button->OnClick().AddListener([&panel] { (void)panel.OnClickTutorialButton(); });
    story.button->OnClick().AddListener([&panel] { (void)panel.OnClickStoryButton(); });
    training.button->OnClick().AddListener([&panel] { (void)panel.OnClickTrainingButton(); });
    trespassing.button->OnClick().AddListener([&panel] { (void)panel.OnClickPenetrationOccurredButton(); });
    ranking.button->OnClick().AddListener([&panel] { (void)panel.OnClickRankingButton(); });
    pay.button->OnClick().AddListener([&panel] { (void)panel.OnClickPayButton(); });
    // The parts are moved away here, so a further part has to be set above this line.
    panel.SetEventParts(std::move(parts));
}

// Assembles the event scene layer by layer. The scene manager comes last, on a child object of its
// own, once the panel, the frame and the dialogs it points to exist.
void BuildEventTopScene(GameObject& root) {
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    AddImage(root, "Bg", Place::Fill(), {0.10f, 0.10f, 0.16f, 1});
    // The panel under the frame, the dialogs over it.
    Scene::Event::EVE001::SceneManager::Parts parts;
    // The type in angle brackets has to match the component that the named template's builder
    // adds, here the one BuildPenetrationPanel puts on its root.
    parts.eventPenetrationPanel = Instance<EventUI::EventPenetrationPanel>(EVENT_PENETRATION_PANEL, root);
    Scene::Common::HeaderFooterController& frame = Frame::BuildFrame(root);
    parts.rankingDialog = Instance<EventUI::RankingDialog>(RANKING_DIALOG, root);
    parts.payDialog = Instance<EventUI::EventPayDialog>(EVENT_PAY_DIALOG, root);
    parts.howtoPlayDialog = Instance<Scene::Common::Dialog::TutorialDialog>(Services::TUTORIAL_DIALOG, root);
    auto& scene =
        GameObject::Create("SceneManager", &root)->AddComponent<Scene::Event::EVE001::SceneManager>();
    scene.SetSceneParts(parts);
    scene.SetHeaderFooterController(&frame);
}

// The fight list's panel brings the intruder's give-up, hold and start buttons; the entry adds the
// rivals' details where the ordinary fight has them and, under the player's team (the row has no room
// left beside the start), the way into the team choice.
void AddIntruderTeamButtons(Scene::Battle::BAT001::UI::FightOrganizationUIPanel& panel) {
    // The row is taken from the panel's own parts, so the panel must be instantiated and have its
    // parts set before this is called.
    GameObject& row = *panel.GetOrganizationParts().buttonGroupIncursion;
    // The row is the parent, but a y of 140 lifts this button above it; the details button stays
    // on the row's own line at x = 560.
    const ButtonParts team = AddButton(row, "OrganizationConFirmationButton",
                                       Place::At({260, 90}, {-560, 140}), "編成確認", ButtonRole::Secondary);
    const ButtonParts details =
        AddButton(row, "DetailsButton", Place::At({220, 90}, {560, 0}), "詳細", ButtonRole::Secondary);
    // Both clicks go straight to the panel that owns the row, which is captured by reference.
    team.button->OnClick().AddListener([&panel] { panel.OnClickOrganizationConFirmationButton(); });
    details.button->OnClick().AddListener([&panel] { panel.OnClickDetailsButton(); });
}

// Assembles the intruder fight's entry from the fight list's panels. The frame is built before the
// panels here, so they lie over it; the event top puts its panel beneath the frame instead.
void BuildTrespassingFightScene(GameObject& root) {
    namespace FightListUI = Scene::Battle::BAT001::UI;
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    AddImage(root, "Bg", Place::Fill(), {0.20f, 0.10f, 0.14f, 1});
    Scene::Common::HeaderFooterController& frame = Frame::BuildFrame(root);
    Scene::Event::EVE002::SceneManager::Parts parts;
    parts.fightOrganizationUIPanel =
        Instance<FightListUI::FightOrganizationUIPanel>(Battle::FIGHT_ORGANIZATION_PANEL, root);
    // Needs the panel made just above, since it dereferences the pointer and adds to that panel's
    // button row.
    AddIntruderTeamButtons(*parts.fightOrganizationUIPanel);
    parts.fightOrganizationConFirmationUIPanel = Instance<FightListUI::FightOrganizationConFirmationUIPanel>(
        Battle::FIGHT_ORGANIZATION_CONFIRMATION_PANEL, root);
    parts.rivalDetailDialog =
        Instance<Scene::Common::Dialog::RivalDetailDialog>(Card::RIVAL_DETAIL_DIALOG, root);
    // The large dialog keeps the entrusting question on one line, as on the team edit.
    parts.entrustDialog =
        Instance<Scene::Common::Dialog::DoubleButtonDialog>(Dialog::DOUBLE_BUTTON_DIALOG_LARGE, root);
    // This is the EVE002 manager with its own Parts type; the event top uses the EVE001 class of
    // the same name.
    auto& scene =
        GameObject::Create("SceneManager", &root)->AddComponent<Scene::Event::EVE002::SceneManager>();
    scene.SetSceneParts(parts);
    scene.SetHeaderFooterController(&frame);
}

}  // namespace

// Must run before a scene is loaded, because scenes and dialogs look their pieces up by name. The
// tutorial, fight, rival and double-button templates that the scenes also instantiate are not
// registered here, so their own registration has to have run as well.
void RegisterEventLayouts() {
    RegisterDialogAnimator();
    Platform::Engine::Templates::Register(RANKING_ROW, BuildRankingRow);
    Platform::Engine::Templates::Register(RANKING_DIALOG, BuildRankingDialog);
    Platform::Engine::Templates::Register(RANKING_REWARD_ITEM, BuildRewardItem);
    Platform::Engine::Templates::Register(RANKING_REWARD, BuildRankingReward);
    Platform::Engine::Templates::Register(POINT_REWARD, BuildPointReward);
    Platform::Engine::Templates::Register(EVENT_PAY_DIALOG, BuildPayDialog);
    Platform::Engine::Templates::Register(EVENT_PENETRATION_PANEL, BuildPenetrationPanel);
    Platform::Engine::Templates::Register(EVENT_TOP_SCENE, BuildEventTopScene);
    Platform::Engine::Templates::Register(TRESPASSING_FIGHT_SCENE, BuildTrespassingFightScene);
    // A scene is the template of the same name: the lambda instantiates the tree without a parent,
    // so the built object is itself the top. Building waits until the scene is asked for.
    Platform::Engine::SceneManager::RegisterScene(
        EVENT_TOP_SCENE, [] { Platform::Engine::Templates::Instantiate(EVENT_TOP_SCENE); });
    Platform::Engine::SceneManager::RegisterScene(
        TRESPASSING_FIGHT_SCENE, [] { Platform::Engine::Templates::Instantiate(TRESPASSING_FIGHT_SCENE); });
}

}  // namespace VRDA::UI::Layout::Event
