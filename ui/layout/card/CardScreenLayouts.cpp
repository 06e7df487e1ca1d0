/*
 * Builds the card list scene out of code: the list and detail views, the dialogs for
 * strengthening, limit break, awakening and sale, the awakening presentation, and the animator
 * data they play. RegisterCardScreenLayouts registers the animators, one builder per template and
 * the scene; the builders run later, when a template is instantiated. Each builder adds its
 * component early, so that button listeners can refer to it, creates the children, and then hands
 * pointers to them over in a parts struct. BuildCardListScene joins all of it under one root and
 * gives the result to the scene manager component. Object names matter where an animation track
 * names them as its path, and template names must be registered before the scene is loaded.
 */
#include "ui/layout/card/CardScreenLayouts.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/LongTapDetector.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/ScrollListKit.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/layout/frame/FrameLayouts.h"
#include "ui/scene/card/car001/CardAwakenProduction00.h"
#include "ui/scene/card/car001/CardAwakenProduction01.h"
#include "ui/scene/card/car001/CardListUIPanel.h"
#include "ui/scene/card/car001/SceneManager.h"
#include "ui/scene/card/car001/SpEffectNames.h"
#include "ui/scene/card/car001/ui/CardAwakenDialog.h"
#include "ui/scene/card/car001/ui/CardDetailUIPanel.h"
#include "ui/scene/card/car001/ui/CardEnhanceDialog.h"
#include "ui/scene/card/car001/ui/CardLimitBreakDialog.h"
#include "ui/scene/card/car001/ui/CardSellCompleteDialog.h"
#include "ui/scene/card/car001/ui/CardSellConfirmDialog.h"
#include "ui/scene/common/CardZoomPanel.h"
#include "ui/scene/common/HeaderFooterController.h"
#include "ui/scene/common/StoryOpenDialog.h"
#include "ui/scene/common/card/CardDetailAttributeIcon.h"
#include "ui/scene/common/card/CardDetailAwaken.h"
#include "ui/scene/common/card/CardDetailLockIcon.h"
#include "ui/scene/common/card/CardDetailSkill.h"
#include "ui/scene/common/card/StrengthenCardIcon.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/scene/common/dialog/CardFilterDialog.h"
#include "ui/scene/common/dialog/CardSortDialog.h"
#include "ui/shell/common/DialogBase.h"

namespace VRDA::UI::Layout::Card {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Platform::UI::TextAnchor;
using ::VRDA::UI::Component::Button::LongTapDetector;
using ::VRDA::UI::Component::Button::ToggleButton;
using ::VRDA::UI::Component::Button::ToggleButtonGroup;
using ::VRDA::UI::Component::Scroll::ItemRecyclingScroll;
namespace Car = Scene::Card::CAR001;
namespace CarUI = Scene::Card::CAR001::UI;
namespace CardUI = Scene::Common::Card;
using Attribute = Infrastructure::Data::Card::CardData::Attribute;

constexpr Vector2 BUTTON{300, 90};
constexpr Vector2 SMALL_BUTTON{200, 80};
// The window of the strengthening and limit break dialogs, which share one arrangement of rows.
// The awakening and sale confirmation dialogs pass 1600 by 900 themselves, so a change here does
// not reach them.
constexpr Vector2 WINDOW{1400, 820};
const Color BACKGROUND{0.90f, 0.92f, 0.96f, 1};
// Handed to the dialogs as the two colours they may write a value in; the notices of the sale
// dialogs use the red directly.
const Color RED{0.85f, 0.15f, 0.15f, 1};
const Color BLUE{0.15f, 0.35f, 0.85f, 1};
constexpr const char* SP_EFFECT_DIALOG = CARD_SPECIAL_EFFECT_DIALOG;
// The grid: one tile's step, and the view between the row of controls and the footer.
constexpr float CELL = 200;
// The gap counts once per column in the width of the view, although n columns have just n - 1 gaps
// between them. The spare 10 is split by the grid's left padding of 5, which leaves 5 on the right
// as well and centres the columns.
constexpr float CELL_GAP = 10;
constexpr Vector2 LIST{CARD_LIST_COLUMNS * (CELL + CELL_GAP), 600};

// The defaults suit a left-aligned black line. An empty text is normal here: such labels are
// values that the owning panel or dialog receives as a part and fills in.
Platform::UI::Text& Label(GameObject& parent, std::string name, const Place& place, int size = 32,
                          std::string text = {}, TextAnchor alignment = TextAnchor::MiddleLeft,
                          Color color = Color::Black()) {
    return AddText(parent, std::move(name), place, std::move(text),
                   TextStyle{.fontSize = size, .color = color, .alignment = alignment});
}

// A caption and its value on one line.
Platform::UI::Text& Field(GameObject& parent, const std::string& name, const char* caption, Vector2 at,
                          float width = 420) {
    // The two halves meet at the given point. With a width of 560 at x = 0, the caption covers
    // -280 to 0 and the right-aligned value 0 to 280. The caption's object gets the suffix
    // "Caption", so the plain name belongs to the value.
    Label(parent, name + "Caption", Place::At({width / 2, 50}, {at.x - width / 4, at.y}), 28, caption);
    return Label(parent, name, Place::At({width / 2, 50}, {at.x + width / 4, at.y}), 30, {},
                 TextAnchor::MiddleRight);
}

// Turns an ordinary button into a two-state switch by adding a ToggleButton to the button's own
// object. The switch gets the button's image and label, so it works on the same face that was just
// made.
ToggleButton& AddSwitch(GameObject& parent, std::string name, const Place& place, std::string caption) {
    const ButtonParts parts =
        AddButton(parent, std::move(name), place, std::move(caption), ButtonRole::Secondary);
    // Function statics: the two faces are made on the first call and shared by all switches after
    // that, in the list, the detail view and the awakening dialog alike. Changing one of them
    // changes the look of them all.
    static const auto on = SolidSprite({0.25f, 0.55f, 0.95f, 1}, 4, 4);
    static const auto off = SolidSprite({0.85f, 0.86f, 0.9f, 1}, 4, 4);
    return parts.button->GetGameObject().AddComponent<ToggleButton>(
        ToggleButton::Looks{.button = parts.button,
                            .targetImage = parts.image,
                            .text = parts.label,
                            .onImage = on,
                            .offImage = off});
}

// Instantiates a template under the parent and returns its component of type T, looked for on the
// template's root first and among the children second. The object is used without a check, so the
// name has to be registered by the time this runs.
template <class T>
T* Instance(const char* name, GameObject& parent) {
    GameObject* object = Platform::Engine::Templates::Instantiate(name, &parent);
    T* found = object->GetComponent<T>();
    return found != nullptr ? found : object->GetComponentInChildren<T>(true);
}

// Makes the three root panels a view hands to its base class, together with a CanvasGroup on the
// view itself. The middle one is also returned through the reference, because the builders put
// their content there; left and right stay empty. Call it once per view, since each call adds
// another set.
VRDA::UI::Common::UIPanelBase::Parts PanelRoots(GameObject& panel, GameObject*& center) {
    GameObject& left = AddPanel(panel, "Left");
    center = &AddPanel(panel, "Center");
    GameObject& right = AddPanel(panel, "Right");
    return {.leftRootObject = &left,
            .centerRootObject = center,
            .rightRootObject = &right,
            .canvasGroup = &panel.AddComponent<Platform::UI::CanvasGroup>()};
}

// ---- Animator data ----

Platform::Animation::AnimationTrack ScaleTrack(const char* path, std::vector<std::pair<float, float>> keys) {
    // Keys are pairs of time in seconds and one uniform scale, which is written to x, y and z
    // alike. The path is relative to the object that carries the animator, with a slash between
    // levels, as in "Stage/Before".
    Platform::Animation::AnimationTrack track;
    track.path = path;
    track.property = Platform::Animation::TrackProperty::Scale;
    for (const auto& [time, scale] : keys) {
        track.keys.push_back(Platform::Animation::Keyframe{time, {scale, scale, scale, 0}});
    }
    return track;
}

// Same form as ScaleTrack, but an alpha key uses just the first of the four components. A single
// key at time 0 serves as a constant value for the whole state.
Platform::Animation::AnimationTrack AlphaTrack(const char* path, std::vector<std::pair<float, float>> keys) {
    Platform::Animation::AnimationTrack track;
    track.path = path;
    track.property = Platform::Animation::TrackProperty::Alpha;
    for (const auto& [time, alpha] : keys) {
        track.keys.push_back(Platform::Animation::Keyframe{time, {alpha, 0, 0, 0}});
    }
    return track;
}

// States reached from every state by the trigger of their own name, each with its length.
Platform::Animation::AnimatorControllerData Triggered(
    std::vector<Platform::Animation::AnimatorStateData> states) {
    using namespace Platform::Animation;
    // The result can jump from any state straight to any named one, even from a state to itself,
    // so a trigger can restart the animation that is playing. With no exit time set, a transition
    // does not name a point the current state must reach first.
    AnimatorControllerData data;
    AnimatorStateData idle;
    idle.name = "Idle";
    // Idle has to be in the list before the loops run, so that it gets transitions of its own;
    // otherwise nothing would lead out of it. It has no tracks, and it stands first.
    states.insert(states.begin(), std::move(idle));
    for (AnimatorStateData& state : states) {
        for (const AnimatorStateData& target : states) {
            // No transition is made towards Idle, so there is no trigger for it. Three states
            // given by the caller become four, each with three transitions, twelve in all. The
            // trigger has the name of its target, which is why the state names must equal the
            // strings the triggering code sends.
            if (target.name != "Idle") {
                state.transitions.push_back(
                    StateTransition{.to = target.name, .trigger = target.name, .exitTime = std::nullopt});
            }
        }
    }
    data.states = std::move(states);
    return data;
}

// The length is set apart from the tracks and is not derived from their keys. Whoever changes the
// last key of a track has to change the length given here as well.
Platform::Animation::AnimatorStateData State(const char* name, float length,
                                             std::vector<Platform::Animation::AnimationTrack> tracks,
                                             bool loop = false) {
    Platform::Animation::AnimatorStateData state;
    state.name = name;
    state.length = length;
    state.loop = loop;
    state.tracks = std::move(tracks);
    return state;
}

// A word that springs up, settles, holds and vanishes. For a length of 1.2 the scale goes from 0
// to 1.2 at 0.2 s, is back at 1 by 0.35 s, holds until 1.05 s and reaches 0 at 1.2 s. The length
// must be above 0.5, or the key at length - 0.15 would come before the one at 0.35 and the times
// would no longer ascend.
Platform::Animation::AnimationTrack Pop(const char* path, float length) {
    return ScaleTrack(path, {{0, 0}, {0.2f, 1.2f}, {0.35f, 1}, {length - 0.15f, 1}, {length, 0}});
}

// Each controller is registered only if its name is not known yet, so a repeated call leaves the
// existing data in place.
void RegisterAnimators() {
    using Platform::Animation::AnimatorControllers;
    // The first awakening's dim of the screen behind its pictures.
    constexpr float DIM = 0.75f;
    // The state names are the scene manager's own trigger constants, while the paths are the names
    // of the three word objects that BuildCardDetailPanel puts under "Wording". Renaming an object
    // there breaks the link to its track here.
    if (!AnimatorControllers::Find(CARD_WORDING_ANIMATOR)) {
        AnimatorControllers::Register(
            CARD_WORDING_ANIMATOR,
            Triggered({State(Car::SceneManager::ENHANCE_ANIM_TRIGGER, 1.2f, {Pop("LevelUp", 1.2f)}),
                       State(Car::SceneManager::LIMITBREAK_ANIM_TRIGGER, 1.2f, {Pop("UpperBreak", 1.2f)}),
                       State(Car::SceneManager::AWAKEN_ANIM_TRIGGER, 1.2f, {Pop("Change", 1.2f)})}));
    }
    // The stages of the presentation: "in" grows the stage with the old picture showing, "get"
    // shrinks the old picture while the new one grows, "idol" loops a slight swell of the new one
    // up to 1.05, and "out" fades the dim and shrinks the stage. The first three restate the dim
    // and the stage scale, so each can be entered from any other state and still show the right
    // background.
    if (!AnimatorControllers::Find(CARD_AWAKEN_PRODUCTION00_ANIMATOR)) {
        AnimatorControllers::Register(
            CARD_AWAKEN_PRODUCTION00_ANIMATOR,
            Triggered({State("in", 1.0f,
                             {AlphaTrack("Bg", {{0, DIM}}), ScaleTrack("Stage", {{0, 0}, {1.0f, 1}}),
                              ScaleTrack("Stage/Before", {{0, 1}}), ScaleTrack("Stage/After", {{0, 0}})}),
                       State("get", 1.0f,
                             {AlphaTrack("Bg", {{0, DIM}}), ScaleTrack("Stage", {{0, 1}}),
                              ScaleTrack("Stage/Before", {{0, 1}, {1.0f, 0}}),
                              ScaleTrack("Stage/After", {{0, 0}, {1.0f, 1}})}),
                       State("idol", 1.0f,
                             {AlphaTrack("Bg", {{0, DIM}}), ScaleTrack("Stage", {{0, 1}}),
                              ScaleTrack("Stage/Before", {{0, 0}}),
                              ScaleTrack("Stage/After", {{0, 1}, {0.5f, 1.05f}, {1.0f, 1}})},
                             true),
                       State("out", 0.5f,
                             {AlphaTrack("Bg", {{0, DIM}, {0.5f, 0}}),
                              ScaleTrack("Stage", {{0, 1}, {0.5f, 0}})})}));
    }
    // The glow that accompanies the pictures has no entrance or loop of its own: it grows on "get"
    // and is gone 0.4 s after "out" starts.
    if (!AnimatorControllers::Find(CARD_AWAKEN_PRODUCTION01_ANIMATOR)) {
        AnimatorControllers::Register(
            CARD_AWAKEN_PRODUCTION01_ANIMATOR,
            Triggered({State("get", 1.0f, {ScaleTrack("Glow", {{0, 0}, {1.0f, 1}})}),
                       State("out", 0.4f, {ScaleTrack("Glow", {{0, 1}, {0.4f, 0}})})}));
    }
}

// ---- The list view ----

Car::CardListUIPanel& BuildCardListPanel(GameObject& parent) {
    // Builds the list view in the middle root: a line of controls at y = 270, the recycling grid
    // under it and the sell controls to the right. The panel's methods are the targets of all the
    // button listeners, and its parts are set at the end, once everything they point to exists.
    GameObject& object = AddPanel(parent, "CardListUIPanel");
    GameObject* center = nullptr;
    const auto roots = PanelRoots(object, center);

    // Two switches of 210 at -110 and 110 leave a gap of 10 in the middle. The group receives them
    // in this order, the list mode first and the sell mode second, and the panel sees them through
    // the group alone.
    GameObject& modes = AddPanel(*center, "Modes", Place::At({440, 90}, {-640, 270}));
    std::vector<ToggleButton*> toggles{&AddSwitch(modes, "ListMode", Place::At({210, 90}, {-110, 0}), "一覧"),
                                       &AddSwitch(modes, "SellMode", Place::At({210, 90}, {110, 0}), "売却")};
    auto& group = modes.AddComponent<ToggleButtonGroup>(std::move(toggles));
    Label(*center, "CardNumCaption", Place::At({160, 60}, {-300, 270}), 30, "所持数");
    auto& count = Label(*center, "CardNumText", Place::At({200, 60}, {-150, 270}), 34);

    // Added before the buttons because their listeners capture it by reference. The buttons are
    // descendants of the object that carries the panel. The listeners drop the results of the
    // calls that return one, hence the casts to void.
    auto& panel = object.AddComponent<Car::CardListUIPanel>();
    const ButtonParts filter = AddButton(*center, "FilterButton", Place::At(SMALL_BUTTON, {100, 270}),
                                         "絞り込み", ButtonRole::Secondary);
    filter.button->OnClick().AddListener([&panel] { (void)panel.OnClickFilterButton(); });
    const ButtonParts sort = AddButton(*center, "SortButton", Place::At(SMALL_BUTTON, {320, 270}), "ソート",
                                       ButtonRole::Secondary);
    sort.button->OnClick().AddListener([&panel] { (void)panel.OnClickSortButton(); });
    // The ascending and descending buttons fill the same box and report to the same handler, so a
    // press on either means a change of order. The panel gets both objects as parts.
    GameObject& order = AddPanel(*center, "Order", Place::At(SMALL_BUTTON, {540, 270}));
    const ButtonParts ascending = AddButton(order, "Ascending", Place::Fill(), "昇順", ButtonRole::Secondary);
    const ButtonParts descending =
        AddButton(order, "Descending", Place::Fill(), "降順", ButtonRole::Secondary);
    for (const ButtonParts* button : {&ascending, &descending}) {
        button->button->OnClick().AddListener([&panel] { panel.OnClickOrderChangeButton(); });
    }

    // The view is 600 high around y = -90 and so reaches from -390 to 210, below the controls,
    // whose lowest edge is at 225. Its right edge is at -140 plus 105 per column: seven columns
    // end at 595, just before the sell controls at 620, and an eighth would run into them.
    const ScrollList list = AddScrollList(*center, "List", Place::At(LIST, {-140, -90}));
    // In a vertical scroll lineCount is the number of columns, and instantateItemInOneLine takes
    // the number of lines kept in the pool. Tiles are reused while scrolling, so a tile's content
    // must be set anew for the card it currently shows.
    auto& grid = list.view->AddComponent<ItemRecyclingScroll>(
        ItemRecyclingScroll::Settings{.scrollRect = list.scroll,
                                      .padding = {.left = CELL_GAP / 2, .top = CELL_GAP},
                                      .spacing = {CELL_GAP, CELL_GAP},
                                      .itemTemplate = FULL_CARD_ICON,
                                      .instantateItemInOneLine = CARD_LIST_POOLED_LINES,
                                      .lineCount = CARD_LIST_COLUMNS,
                                      .direction = ItemRecyclingScroll::Direction::Vertical});

    // The sell controls beside the grid.
    GameObject& sell = AddPanel(*center, "SellGroup", Place::At({300, 600}, {770, -90}));
    Label(sell, "SelectCaption", Place::At({280, 50}, {0, 240}), 28, "選択枚数", TextAnchor::MiddleCenter);
    auto& selected =
        Label(sell, "SelectCardText", Place::At({140, 70}, {-40, 180}), 44, "0", TextAnchor::MiddleRight);
    // This text is fixed and is not among the panel's parts, so a different selection limit has to
    // be written here too. The sale confirmation dialog, by contrast, receives its maximum as a
    // label to fill.
    Label(sell, "SelectMax", Place::At({120, 70}, {100, 180}), 36, "/20");
    const ButtonParts batch = AddButton(sell, "BatchSelectButton", Place::At({280, 90}, {0, 40}), "一括選択",
                                        ButtonRole::Secondary);
    batch.button->OnClick().AddListener([&panel] { panel.OnClickBatchSelectButton(); });
    const ButtonParts confirm =
        AddButton(sell, "SellConfirmButton", Place::At({280, 90}, {0, -90}), "売却確認");
    confirm.button->OnClick().AddListener([&panel] { (void)panel.OnClickSellConfirmButton(); });
    // Has no picture and shows nothing itself. It exists to carry a CanvasGroup, which the panel
    // gets as its blinkGroup.
    GameObject& blink = AddPanel(*center, "Blink", Place::At({1, 1}));
    auto& blinkGroup = blink.AddComponent<Platform::UI::CanvasGroup>();

    panel.SetParts({.cardIconTemplate = FULL_CARD_ICON,
                    .selectCardText = &selected,
                    .cardNumText = &count,
                    .ascendingButton = &ascending.button->GetGameObject(),
                    .descendingButton = &descending.button->GetGameObject(),
                    .toggleButtonGroup = &group,
                    .sellUIGroupObj = &sell,
                    .itemRecyclingScroll = &grid,
                    .blinkGroup = &blinkGroup});
    panel.SetPanelParts(roots);
    // The view starts in list mode, so the sell controls are hidden once they are built; the panel
    // keeps the object as sellUIGroupObj.
    sell.SetActive(false);
    return panel;
}

// ---- The detail view ----

// A skill row under the level line, as wide as the special skill's lines below it, so that a long
// description stays inside the view.
CardUI::CardDetailSkill& AddSkill(GameObject& parent, std::string name, float y) {
    // Builds one skill row: the icon on the left, the level beside it and the description below
    // the level. The component sits on the row itself and holds the three pieces, so the panel
    // deals with one object per skill.
    GameObject& row = AddPanel(parent, std::move(name), Place::At({860, 110}, {-50, y}));
    Platform::UI::Image& icon = AddImage(row, "Icon", Place::At({90, 90}, {-380, 0}));
    auto& level = Label(row, "Level", Place::At({140, 44}, {-240, 25}), 28);
    auto& text = Label(row, "Text", Place::At({700, 60}, {110, -20}), 26);
    return row.AddComponent<CardUI::CardDetailSkill>(
        CardUI::CardDetailSkill::Parts{.skillImage = &icon, .descriptText = &text, .levelText = &level});
}

CarUI::CardDetailUIPanel& BuildCardDetailPanel(GameObject& parent) {
    // Builds the detail view: the card picture with its switch on the left, the information block
    // on the right and the operation wording over the middle. As in the list view, the panel comes
    // first for the listeners and gets its parts last.
    GameObject& object = AddPanel(parent, "CardDetailUIPanel");
    GameObject* center = nullptr;
    const auto roots = PanelRoots(object, center);
    auto& panel = object.AddComponent<CarUI::CardDetailUIPanel>();

    // A picture made by AddImage needs TakePresses before it can act as a button. The Button is
    // then added to the same object with the picture as its target graphic, and a press is passed
    // on to OnClickCardImageButton.
    Platform::UI::Image& art =
        TakePresses(AddImage(*center, "CardImage", Place::At({440, 580}, {-560, -30})));
    auto& artButton = art.GetGameObject().AddComponent<Platform::UI::Button>();
    artButton.SetTargetGraphic(&art);
    artButton.OnClick().AddListener([&panel] { (void)panel.OnClickCardImageButton(); });
    GameObject& switcher = AddPanel(*center, "AwakenSwitch", Place::At({440, 70}, {-560, -365}));
    std::vector<ToggleButton*> toggles{
        &AddSwitch(switcher, "Before", Place::At({210, 70}, {-110, 0}), "覚醒前"),
        &AddSwitch(switcher, "After", Place::At({210, 70}, {110, 0}), "覚醒後")};
    auto& switches = switcher.AddComponent<ToggleButtonGroup>(std::move(toggles));

    // Below the navigation line, which ends some 320 above the middle of the screen.
    GameObject& info = AddPanel(*center, "Info", Place::At({1000, 700}, {330, -40}));
    // From here on positions are relative to the middle of the information block, which is at
    // (330, -40) in the view. The block's top edge is therefore at -40 + 350 = 310, just under the
    // navigation line.
    auto& name = Label(info, "Name", Place::At({760, 60}, {-20, 310}), 38);
    // The marks are the card dialogs' own pictures, at the size those are made at.
    Platform::UI::Image& attribute = AddImage(info, "Attribute", Place::At({80, 80}, {-460, 310}));
    std::vector<CardUI::CardDetailAttributeIcon::AttributeSprite> attributes;
    const Color attributeColors[] = {
        {0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.4f, 0.9f, 1}, {0.2f, 0.8f, 0.3f, 1}, {0.9f, 0.7f, 0.1f, 1}};
    // The attribute values are taken to run from 1 to 4 in the order of the picture table. For i =
    // 2 the value 3 gets ATTRIBUTE_PICTURES[2] and the third colour. A new attribute needs an
    // entry in both arrays and a higher bound here.
    for (int i = 0; i < 4; ++i) {
        attributes.emplace_back(static_cast<Attribute>(i + 1),
                                BuiltInPicture(ATTRIBUTE_PICTURES[i], attributeColors[i]));
    }
    auto& attributeIcon = attribute.GetGameObject().AddComponent<CardUI::CardDetailAttributeIcon>(
        CardUI::CardDetailAttributeIcon::Parts{&attribute, std::move(attributes)});
    Label(info, "LevelCaption", Place::At({120, 50}, {-420, 230}), 30, "Lv.");
    auto& level = Label(info, "Level", Place::At({240, 50}, {-240, 230}), 34);
    GameObject& awaken = AddPanel(info, "Awaken", Place::At({300, 60}, {300, 230}));
    const auto awakenOn = SolidSprite({1.0f, 0.8f, 0.1f, 1}, 4, 4);
    const auto awakenOff = SolidSprite({0.55f, 0.55f, 0.6f, 1}, 4, 4);
    std::vector<Platform::UI::Image*> marks;
    // Four marks of 50 at steps of 70, centred on the row: x = -105, -35, 35 and 105. They are
    // collected from left to right, and that order is what the component receives.
    for (int i = 0; i < 4; ++i) {
        Platform::UI::Image& mark =
            AddImage(awaken, "Mark" + std::to_string(i),
                     Place::At({50, 50}, {-105.0f + 70.0f * static_cast<float>(i), 0}));
        // The initial look, with the first mark lit. The component gets the same two sprites, so
        // it can redraw the marks for the card shown.
        mark.SetSprite(i == 0 ? awakenOn : awakenOff);
        marks.push_back(&mark);
    }
    auto& awakenMarks = awaken.AddComponent<CardUI::CardDetailAwaken>(
        CardUI::CardDetailAwaken::Parts{awakenOn, awakenOff, std::move(marks)});
    // The rows are 110 high: the first covers 65 to 175, the second -55 to 55. The special skill's
    // name begins at -58, which leaves 3 units, so a taller row means moving everything below it.
    auto& skill1 = AddSkill(info, "Skill1", 120);
    auto& skill2 = AddSkill(info, "Skill2", 0);
    auto& spName = Label(info, "SpSkillName", Place::At({860, 44}, {-50, -80}), 30);
    // Two lines, above the row of the lock and the special-effect button.
    auto& spText = Label(info, "SpSkillDescription", Place::At({860, 80}, {-50, -142}), 26);
    // The special-effect marker is the mark by the name and the button that lists the effects: a
    // card under no effect has nothing to list.
    GameObject& marker = AddPanel(info, "SpEffect");
    GameObject& mark =
        AddImage(marker, "Mark", Place::At({120, 50}, {430, 310}), {0.7f, 0.2f, 0.9f, 1}).GetGameObject();
    Label(mark, "Text", Place::Fill(), 24, "特効", TextAnchor::MiddleCenter, Color::White());
    const ButtonParts effect = AddButton(marker, "SpEffectButton", Place::At({240, 70}, {360, -235}),
                                         "特別効果", ButtonRole::Secondary);
    effect.button->OnClick().AddListener([&panel] { (void)panel.OnClickSpEffectButton(); });
    const ButtonParts lock =
        AddButton(info, "Lock", Place::At({90, 90}, {-440, -235}), {}, ButtonRole::Secondary);
    const auto locked = BuiltInPicture(LOCK_PICTURE, {0.85f, 0.2f, 0.2f, 1});
    const auto unlocked = BuiltInPicture(UNLOCK_PICTURE, {0.3f, 0.8f, 0.3f, 1});
    // A face to start with, the unlocked one. The lock icon component holds both pictures along
    // with the button and image.
    lock.image->SetSprite(unlocked);
    // The picture is the button's face, in its own colours rather than tinted by the plain face's fill.
    lock.image->SetColor(Color::White());
    auto& lockIcon = lock.button->GetGameObject().AddComponent<CardUI::CardDetailLockIcon>(
        CardUI::CardDetailLockIcon::Parts{lock.button, lock.image, locked, unlocked});
    // A press goes to the panel and not to the icon: the panel changes the lock of the card, and
    // the icon merely shows the state.
    lock.button->OnClick().AddListener([&panel] { (void)panel.ChangeCardLock(); });
    Label(info, "LockCaption", Place::At({140, 50}, {-320, -235}), 28, "ロック");

    const ButtonParts enhance = AddButton(info, "EnhanceButton", Place::At(BUTTON, {-320, -330}), "強化");
    enhance.button->OnClick().AddListener([&panel] { (void)panel.OnClickEnhanceButton(); });
    const ButtonParts limit = AddButton(info, "LimitBreakButton", Place::At(BUTTON, {0, -330}), "上限突破");
    limit.button->OnClick().AddListener([&panel] { (void)panel.OnClickLimitBreakButton(); });
    const ButtonParts awake = AddButton(info, "AwakenButton", Place::At(BUTTON, {320, -330}), "覚醒");
    awake.button->OnClick().AddListener([&panel] { (void)panel.OnClickAwakeningButton(); });

    // The wording after an operation: its animator pops one of the three words and hides it again.
    GameObject& wording = AddPanel(*center, "Wording", Place::At({900, 200}, {0, 0}));
    // The animator sits on the parent of the words, so the plain child names are the paths of its
    // tracks. They have to match the names given to Pop in RegisterAnimators.
    auto& animator = wording.AddComponent<Platform::Animation::Animator>();
    animator.SetController(CARD_WORDING_ANIMATOR);
    const std::pair<const char*, const char*> words[] = {
        {"LevelUp", "レベルアップ！"}, {"UpperBreak", "上限突破！"}, {"Change", "覚醒！"}};
    for (const auto& [path, text] : words) {
        GameObject& word = AddImage(wording, path, Place::Fill(), {0.1f, 0.1f, 0.2f, 0.85f}).GetGameObject();
        Label(word, "Text", Place::Fill(), 80, text, TextAnchor::MiddleCenter, {1, 0.85f, 0.2f, 1});
        // Scale 0 hides a word until its trigger comes, since Idle has no track that would do so.
        // Pop ends at 0 too, so the word is hidden again after playing.
        word.GetTransform().SetLocalScale({0, 0, 0});
    }

    panel.SetParts({.nameText = &name,
                    .levelText = &level,
                    .spSkillName = &spName,
                    .spSkillDescription = &spText,
                    .cardDetailSkill1 = &skill1,
                    .cardDetailSkill2 = &skill2,
                    .cardDetailAwaken = &awakenMarks,
                    .cardImage = &art,
                    .attributeIcon = &attributeIcon,
                    .cardDetailLockIcon = &lockIcon,
                    .spEffectObj = &marker,
                    .enhanceButton = enhance.button,
                    .limitBreakButton = limit.button,
                    .awakenButton = awake.button,
                    .wordingProduction = &animator,
                    .awakenToggleButton = &switches});
    panel.SetPanelParts(roots);
    return panel;
}

// ---- The operation dialogs ----

GameObject& DoubleFrame(GameObject& root, Scene::Common::Dialog::DoubleButtonDialog& dialog, Vector2 size) {
    // The common frame of the two-button dialogs. The dialog component must already be on the
    // root, because the frame is bound to it here. The return value is the window, into which the
    // caller puts its content.
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = size, .withMessage = false});
    BindDialogFrame(dialog, frame);
    // The buttons keep their distance from the lower edge whatever the window's height. At 820
    // their middle is at -310, at 900 it is at -350; being 100 high, they leave 50 free below in
    // both cases. Their captions are empty because the dialog gets the labels and writes them.
    const float y = -size.y / 2 + 100;
    const ButtonParts left =
        AddButton(*frame.window, "LeftButton", Place::At({320, 100}, {-200, y}), {}, ButtonRole::Secondary);
    const ButtonParts right = AddButton(*frame.window, "RightButton", Place::At({320, 100}, {200, y}));
    dialog.SetButtonParts({.leftButton = left.button,
                           .rightButton = right.button,
                           .leftButtonText = left.label,
                           .rightButtonText = right.label});
    return *frame.window;
}

// Places a card tile in a dialog window. The position set here replaces the one from the template,
// and the component is looked for on the tile's root only, unlike in Instance.
CardUI::StrengthenCardIcon* Tile(GameObject& parent, const char* name, Vector2 at) {
    GameObject* tile = Platform::Engine::Templates::Instantiate(STRENGTHEN_CARD_ICON, &parent);
    tile->SetName(name);
    tile->GetRectTransform()->SetAnchoredPosition(at);
    return tile->GetComponent<CardUI::StrengthenCardIcon>();
}

// A row of a dialog's table of changes: the caption, and the value after the change in the last
// column, where every row's ends.
Platform::UI::Text& ChangedValue(GameObject& parent, const std::string& name, const std::string& valueName,
                                 const char* caption, float y) {
    // The caption covers x from -290 to 10 and the value 280 to 480. The space between is left for
    // the earlier value and the arrow that Change adds, so single values and pairs line up in one
    // table.
    Label(parent, name + "Caption", Place::At({300, 56}, {-140, y}), 30, caption);
    return Label(parent, valueName, Place::At({200, 56}, {380, y}), 32, {}, TextAnchor::MiddleRight);
}

// A row with the value before the change and an arrow to the value after it.
std::pair<Platform::UI::Text*, Platform::UI::Text*> Change(GameObject& parent, const std::string& name,
                                                           const char* caption, float y) {
    // Uses ChangedValue for the caption and the last column, then fills the space between: the
    // earlier value covers 20 to 200 and the arrow 210 to 270. The pair is returned with the
    // earlier value first, and the callers unpack it in that order.
    auto& after = ChangedValue(parent, name, name + "After", caption, y);
    auto& before =
        Label(parent, name + "Before", Place::At({180, 56}, {110, y}), 32, {}, TextAnchor::MiddleRight);
    Label(parent, name + "Arrow", Place::At({60, 56}, {240, y}), 32, "→", TextAnchor::MiddleCenter);
    return {&before, &after};
}

void BuildCardEnhanceDialog(GameObject& root) {
    // The component goes on before DoubleFrame, which needs it for binding. The table's rows are
    // 80 apart from 190 down to -50, and the level buttons stand below the tile at the left.
    auto& dialog = root.AddComponent<CarUI::CardEnhanceDialog>();
    GameObject& window = DoubleFrame(root, dialog, WINDOW);
    CardUI::StrengthenCardIcon* icon = Tile(window, "CardIcon", {-480, 120});
    auto& name = Label(window, "Name", Place::At({800, 60}, {150, 280}), 34);
    const auto [effectBefore, effectAfter] = Change(window, "Effect", "効果値", 190);
    const auto [levelBefore, levelAfter] = Change(window, "Level", "レベル", 110);
    auto& required = ChangedValue(window, "Required", "Required", "必要ファイトスター", 30);
    const auto [haveBefore, haveAfter] = Change(window, "Have", "所持ファイトスター", -50);
    const ButtonParts minus =
        AddButton(window, "Minus", Place::At({120, 100}, {-580, -160}), "－", ButtonRole::Secondary);
    const ButtonParts plus =
        AddButton(window, "Plus", Place::At({120, 100}, {-380, -160}), "＋", ButtonRole::Secondary);
    // The buttons' OnClick has no listener from here. The LongTapDetector reports both a tap and a
    // held press, and both lead to the same step of one level up or down, so a player can use
    // either.
    for (const auto& [button, step] : {std::pair{plus.button, true}, std::pair{minus.button, false}}) {
        auto& detector = button->GetGameObject().AddComponent<LongTapDetector>();
        // The listener outlives the list of pairs this loop runs over, so it keeps its own copy of
        // the direction; a reference to step would dangle once the loop ends.
        const bool up = step;
        const auto act = [&dialog, up] {
            if (up) {
                dialog.OnClickAddLevelButton();
            } else {
                dialog.OnClickSubLevelButton();
            }
        };
        detector.OnTap().AddListener(act);
        detector.OnLongTap().AddListener(act);
    }
    dialog.SetParts({.cardIcon = icon,
                     .nameText = &name,
                     .beforeEffectValueText = effectBefore,
                     .afterEffectValueText = effectAfter,
                     .beforeLevelText = levelBefore,
                     .afterLevelText = levelAfter,
                     .requiredText = &required,
                     .beforeHaveText = haveBefore,
                     .afterHaveText = haveAfter,
                     .redTextColor = RED,
                     .blueTextColor = BLUE,
                     .minusButton = minus.button,
                     .plusButton = plus.button});
}

void BuildCardLimitBreakDialog(GameObject& root) {
    // Follows the arrangement of the strengthening dialog, with a free line for the limit break
    // count in place of the second row and a picture of the material below the tile. It has no
    // controls beyond the two frame buttons.
    auto& dialog = root.AddComponent<CarUI::CardLimitBreakDialog>();
    GameObject& window = DoubleFrame(root, dialog, WINDOW);
    CardUI::StrengthenCardIcon* icon = Tile(window, "CardIcon", {-480, 120});
    auto& name = Label(window, "Name", Place::At({800, 60}, {150, 280}), 34);
    const auto [levelBefore, levelAfter] = Change(window, "MaxLevel", "最大レベル", 190);
    auto& remain = Label(window, "LimitBreakCount", Place::At({800, 56}, {110, 110}), 30);
    Platform::UI::Image& item = AddImage(window, "ItemImage", Place::At({110, 110}, {-480, -130}));
    auto& required = ChangedValue(window, "Required", "Required", "必要素材数", 30);
    const auto [haveBefore, haveAfter] = Change(window, "Have", "所持素材数", -50);
    dialog.SetParts({.cardIcon = icon,
                     .itemImage = &item,
                     .nameText = &name,
                     .beforeLevelText = levelBefore,
                     .afterLevelText = levelAfter,
                     .limitBreakCountText = &remain,
                     .requiredText = &required,
                     .beforeHaveText = haveBefore,
                     .afterHaveText = haveAfter,
                     .redTextColor = RED,
                     .blueTextColor = BLUE});
}

void BuildCardAwakenDialog(GameObject& root) {
    // The left half compares the card before and after, in columns at x = -640 and -340 with the
    // arrows midway at -490. The right half, around x = 360, holds the choice of material.
    auto& dialog = root.AddComponent<CarUI::CardAwakenDialog>();
    GameObject& window = DoubleFrame(root, dialog, {1600, 900});
    CardUI::StrengthenCardIcon* before = Tile(window, "BeforeCardIcon", {-640, 230});
    CardUI::StrengthenCardIcon* after = Tile(window, "AfterCardIcon", {-340, 230});
    Label(window, "Arrow", Place::At({60, 60}, {-490, 230}), 40, "→", TextAnchor::MiddleCenter);
    // Two lines, the crown over the fighter's name, between the stages and the skills.
    auto& name = Label(window, "Name", Place::At({700, 100}, {-440, 25}), 30);
    auto& stageBefore =
        Label(window, "AwakenBefore", Place::At({120, 50}, {-640, 100}), 30, {}, TextAnchor::MiddleCenter);
    auto& stageAfter =
        Label(window, "AwakenAfter", Place::At({120, 50}, {-340, 100}), 30, {}, TextAnchor::MiddleCenter);
    // Under the tiles, as the stages are: before, an arrow, after. The dialog writes an active skill's
    // level at 40, larger than the template's size: a box of 60 holds a line of the face at 40.
    const auto levelLabel = [&window](const char* name, float x, float y) -> Platform::UI::Text& {
        return Label(window, name, Place::At({160, 60}, {x, y}), 30, {}, TextAnchor::MiddleCenter);
    };
    auto& skill1Before = levelLabel("Skill1Before", -640, -70);
    auto& skill1After = levelLabel("Skill1After", -340, -70);
    // Each skill takes a block of 120: its levels and arrow at the top, the description 60 lower.
    // The second description ends at -275, above the frame buttons, whose top is at -300.
    for (const auto& [arrow, y] : {std::pair{"Skill1Arrow", -70.0f}, std::pair{"Skill2Arrow", -190.0f}}) {
        Label(window, arrow, Place::At({60, 60}, {-490, y}), 40, "→", TextAnchor::MiddleCenter);
    }
    auto& skill1Text = Label(window, "Skill1Description", Place::At({700, 50}, {-440, -130}), 24);
    auto& skill2Before = levelLabel("Skill2Before", -640, -190);
    auto& skill2After = levelLabel("Skill2After", -340, -190);
    auto& skill2Text = Label(window, "Skill2Description", Place::At({700, 50}, {-440, -250}), 24);

    GameObject& modes = AddPanel(window, "Modes", Place::At({440, 80}, {360, 330}));
    std::vector<ToggleButton*> toggles{
        &AddSwitch(modes, "CardMode", Place::At({210, 80}, {-110, 0}), "カード"),
        &AddSwitch(modes, "ItemMode", Place::At({210, 80}, {110, 0}), "アイテム")};
    auto& group = modes.AddComponent<ToggleButtonGroup>(std::move(toggles));

    // Four tiles across at a step of 160: a tile of 200 with a spacing of -40. The width, the
    // spacing and the lineCount of 4 depend on one another and have to be changed together.
    constexpr Vector2 MATERIALS{4 * 160.0f, 480};
    const ScrollList materials =
        AddScrollList(window, "CardListPanel", Place::At(MATERIALS, {360, 40}), {0.85f, 0.87f, 0.92f, 1});
    // The view carries the grid, so the same object is both the scroll and the cardListPanel of
    // the parts; hiding it takes the tiles along.
    GameObject& cards = *materials.view;
    auto& grid = cards.AddComponent<ItemRecyclingScroll>(
        ItemRecyclingScroll::Settings{.scrollRect = materials.scroll,
                                      .padding = {.top = 5},
                                      .spacing = {-40, -40},
                                      .itemTemplate = FULL_CARD_ICON,
                                      .instantateItemInOneLine = 3,
                                      .lineCount = 4,
                                      .direction = ItemRecyclingScroll::Direction::Vertical});
    GameObject& items = AddPanel(window, "AwakenItemPanel", Place::At(MATERIALS, {360, 40}));
    Platform::UI::Image& itemImage = AddImage(items, "ItemImage", Place::At({140, 140}, {-200, 120}));
    auto& required = Field(items, "Required", "必要数", {0, -20}, 560);
    auto& haveBefore = Field(items, "HaveBefore", "所持数", {0, -90}, 560);
    auto& haveAfter = Field(items, "HaveAfter", "覚醒後", {0, -160}, 560);
    // The item panel has the same place and size as the card list, so the two must not show
    // together. The dialog starts with the cards, which also come first in the toggle group.
    items.SetActive(false);

    dialog.SetParts({.beforeCardIcon = before,
                     .afterCardIcon = after,
                     .nameText = &name,
                     .beforeAwakenCount = &stageBefore,
                     .afterAwakenCount = &stageAfter,
                     .beforeSkill1Level = &skill1Before,
                     .afterSkill1Level = &skill1After,
                     .beforeSkill2Level = &skill2Before,
                     .afterSkill2Level = &skill2After,
                     .skill1Description = &skill1Text,
                     .skill2Description = &skill2Text,
                     .beforeHaveText = &haveBefore,
                     .afterHaveText = &haveAfter,
                     .itemRequiredText = &required,
                     .toggleButtonGroup = &group,
                     .scroll = &grid,
                     .cardListPanel = &cards,
                     .awakenItemPanel = &items,
                     .itemImage = &itemImage,
                     .cardBaceTemplate = FULL_CARD_ICON,
                     .redTextColor = RED,
                     .blueTextColor = BLUE});
}

// ---- Sale ----

Car::UI::SalePriceTexts PriceRows(GameObject& parent, float top) {
    // Three rows of 70 shared by both sale dialogs. The confirmation starts them at -60, giving
    // -60, -130 and -200; the completion dialog starts at 150, giving 150, 80 and 10. The columns
    // reach from -290 to 480, which just fits the completion window of 1000, whose half is 500.
    const auto [starBefore, starAfter] = Change(parent, "FightStar", "ファイトスター", top);
    const auto [srBefore, srAfter] = Change(parent, "SRMaterial", "SR素材", top - 70);
    const auto [ssrBefore, ssrAfter] = Change(parent, "SSRMaterial", "SSR素材", top - 140);
    return {.fightStarBeforeText = starBefore,
            .fightStarAfterText = starAfter,
            .srMaterialBeforeText = srBefore,
            .srMaterialAfterText = srAfter,
            .ssrMaterialBeforeText = ssrBefore,
            .ssrMaterialAfterText = ssrAfter};
}

void BuildCardSellConfirmDialog(GameObject& root) {
    auto& dialog = root.AddComponent<CarUI::CardSellConfirmDialog>();
    GameObject& window = DoubleFrame(root, dialog, {1600, 900});
    // The panel is left empty: the dialog receives it as contentTransform along with the tile
    // template.
    GameObject& icons = AddPanel(window, "Cards", Place::At({1400, 240}, {0, 220}));
    // Tiles keep their size and show at the dialog's scale: the cells step by the scaled size.
    auto& rows = icons.AddComponent<Platform::UI::GridLayoutGroup>();
    // A cell of 200 with a spacing of -84 gives a step of 116. Ten columns need 200 + 9 * 116 =
    // 1244, which fits the panel's 1400, and twenty cards make two rows.
    rows.SetCellSize({200, 200});
    rows.SetSpacing({-84, -84});
    rows.SetConstraint(Platform::UI::GridLayoutGroup::Constraint::FixedColumnCount);
    rows.SetConstraintCount(10);
    Label(window, "SellNumCaption", Place::At({220, 50}, {-520, 60}), 30, "売却枚数");
    auto& count =
        Label(window, "SellNumText", Place::At({100, 50}, {-360, 60}), 32, {}, TextAnchor::MiddleRight);
    Label(window, "SellNumSlash", Place::At({30, 50}, {-295, 60}), 32, "/", TextAnchor::MiddleCenter);
    auto& max = Label(window, "MaxSellNumText", Place::At({100, 50}, {-240, 60}), 32);
    // Each notice is a panel of its own with the text inside, so the dialog can show or hide the
    // two separately. They are 50 high at y = 60 and 10, so they touch without overlapping when
    // both show.
    GameObject& enhanced = AddPanel(window, "EnhancedCardNotice", Place::At({640, 50}, {360, 60}));
    Label(enhanced, "Text", Place::Fill(), 26, "強化済みのカードが含まれています", TextAnchor::MiddleLeft,
          RED);
    GameObject& rare = AddPanel(window, "RareCardNotice", Place::At({640, 50}, {360, 10}));
    Label(rare, "Text", Place::Fill(), 26, "SR以上のカードが含まれています", TextAnchor::MiddleLeft, RED);
    dialog.SetParts({.cardIconTemplate = FULL_CARD_ICON,
                     .contentTransform = &icons,
                     .enhancedCardObj = &enhanced,
                     .rareCardObj = &rare,
                     .sellNumText = &count,
                     .maxSellNumText = &max,
                     .price = PriceRows(window, -60)});
}

void BuildCardSellCompleteDialog(GameObject& root) {
    // Has a single button and therefore builds its frame itself instead of using DoubleFrame. The
    // button's caption is left for the dialog to write.
    auto& dialog = root.AddComponent<CarUI::CardSellCompleteDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = {1000, 600}, .withMessage = false});
    BindDialogFrame(dialog, frame);
    const ButtonParts button = AddButton(*frame.window, "Button", Place::At({320, 100}, {0, -200}));
    dialog.SetButtonParts({.button = button.button, .buttonText = button.label});
    // Passed on as an object so that the dialog can switch the whole line. It covers -135 to -85,
    // between the last price row, which ends at -18, and the button, which begins at -150.
    GameObject& note = AddPanel(*frame.window, "Note", Place::At({900, 50}, {0, -110}));
    Label(note, "Text", Place::Fill(), 26, "上限を超えた分はプレゼントボックスに送られました",
          TextAnchor::MiddleCenter, RED);
    dialog.SetParts({.price = PriceRows(*frame.window, 150), .noteObj = &note});
}

// ---- The first awakening's presentation ----

Car::CardAwakenProduction00& BuildProduction00(GameObject& parent) {
    // The object names "Bg", "Stage", "Before" and "After" are the track paths of the production's
    // controller. The two pictures have the same place and size, so the exchange of their scales
    // in "get" looks like one turning into the other.
    GameObject& object = AddPanel(parent, "CardChangeProduction00");
    auto& animator = object.AddComponent<Platform::Animation::Animator>();
    animator.SetController(CARD_AWAKEN_PRODUCTION00_ANIMATOR);
    // The dim covers the whole screen from the first frame on; only the pictures grow in.
    AddImage(object, "Bg", Place::Fill(), {0, 0, 0, 0});
    GameObject& stage = AddPanel(object, "Stage");
    Platform::UI::Image& before = AddImage(stage, "Before", Place::At({600, 840}));
    Platform::UI::Image& after = AddImage(stage, "After", Place::At({600, 840}));
    // Scaling the stage to 0 hides both pictures at once without touching their own scales, which
    // the tracks set separately. The backdrop is likewise fully transparent until a state plays.
    stage.GetTransform().SetLocalScale({0, 0, 0});
    auto& production = object.AddComponent<Car::CardAwakenProduction00>();
    production.SetParts({.animator = &animator, .beforeAwakenImage = &before, .afterAwakenImage = &after});
    return production;
}

Car::CardAwakenProduction01& BuildProduction01(GameObject& parent) {
    GameObject& object = AddPanel(parent, "CardChangeProduction01");
    auto& animator = object.AddComponent<Platform::Animation::Animator>();
    animator.SetController(CARD_AWAKEN_PRODUCTION01_ANIMATOR);
    Platform::UI::Image& glow = AddImage(object, "Glow", Place::At({1000, 1000}), {1, 0.95f, 0.6f, 0.35f});
    // The glow stays invisible at scale 0 until "get" plays, as neither Idle nor the component's
    // set-up here shows it.
    glow.GetTransform().SetLocalScale({0, 0, 0});
    auto& production = object.AddComponent<Car::CardAwakenProduction01>();
    production.SetAnimator(&animator);
    return production;
}

// ---- The scene ----

void BuildCardListScene(GameObject& root) {
    // Assembles the scene: the background, the two views, the frame, one instance of each dialog,
    // the presentation and finally the scene manager. The card tile and common dialog templates
    // used on the way are not registered by RegisterCardScreenLayouts, so their registration has
    // to come first as well.
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    AddImage(root, "Bg", Place::Fill(), BACKGROUND);
    // Collected in a local and handed over in one go near the end; a part assigned after SetParts
    // would not reach the scene manager.
    Car::SceneManager::Parts parts;
    parts.cardListUIPanel = &BuildCardListPanel(root);
    parts.cardDetailUIPanel = &BuildCardDetailPanel(root);
    Scene::Common::HeaderFooterController& frame = Frame::BuildFrame(root);
    parts.cardFilterDialog = Instance<Scene::Common::Dialog::CardFilterDialog>(CARD_FILTER_DIALOG, root);
    parts.cardSortDialog = Instance<Scene::Common::Dialog::CardSortDialog>(CARD_SORT_DIALOG, root);
    parts.enhanceDialog = Instance<CarUI::CardEnhanceDialog>(CARD_ENHANCE_DIALOG, root);
    parts.limitBreakDialog = Instance<CarUI::CardLimitBreakDialog>(CARD_LIMIT_BREAK_DIALOG, root);
    parts.awakenDialog = Instance<CarUI::CardAwakenDialog>(CARD_AWAKEN_DIALOG, root);
    parts.cardSellConfirmDialog = Instance<CarUI::CardSellConfirmDialog>(CARD_SELL_CONFIRM_DIALOG, root);
    parts.cardSellCompleteDialog = Instance<CarUI::CardSellCompleteDialog>(CARD_SELL_COMPLETE_DIALOG, root);
    parts.cardDetailDialog = Instance<Scene::Common::Dialog::CardDetailDialog>(CARD_DETAIL_DIALOG, root);
    // Two instances of one template, so the buying dialog and the effect list each have their own
    // objects and can be filled and opened independently.
    parts.cardBuySpEffectDialog = Instance<Car::SpEffectDialog>(SP_EFFECT_DIALOG, root);
    parts.cardSpEffectDialog = Instance<Car::SpEffectDialog>(SP_EFFECT_DIALOG, root);
    parts.storyOpenDialog = Instance<Scene::Common::StoryOpenDialog>(STORY_OPEN_DIALOG, root);
    parts.cardZoomPanel = Instance<Scene::Common::CardZoomPanel>(CARD_ZOOM_PANEL, root);
    // The first awakening plays while its dialog is still open, and the tap that ends it may land
    // on the dialog's window: the presentation and its tap area lie above the dialogs.
    GameObject& productions = AddPanel(root, "Productions");
    productions.SetSortingOrder(::VRDA::UI::Common::DialogBase::OVER_DIALOG_SORTING_ORDER);
    parts.cardChangeProduction00 = &BuildProduction00(productions);
    parts.cardChangeProduction01 = &BuildProduction01(productions);
    // Created ahead of the tap area because the listener below captures it by reference. It lives
    // on a child object of the root.
    auto& scene = GameObject::Create("SceneManager", &root)->AddComponent<Car::SceneManager>();
    const ButtonParts tap = AddTapArea(productions, "ProductionTapImage", Place::Fill());
    tap.button->OnClick().AddListener([&scene] { scene.OnClickAwakenProduction(); });
    parts.productionTapImage = &tap.button->GetGameObject();
    // The area covers the whole screen above the dialogs, so while active it would take the taps
    // meant for them. It starts inactive, and the scene manager gets it as productionTapImage.
    tap.button->GetGameObject().SetActive(false);
    // The parts are complete only now, after the productions and the tap area. The header and
    // footer controller is passed separately because it is not a member of the parts.
    scene.SetParts(parts);
    scene.SetHeaderFooterController(&frame);
}

}  // namespace

void RegisterCardScreenLayouts() {
    // The builders refer to the controllers by name when they set them on an animator, so the data
    // is registered before any template that uses it can be instantiated.
    RegisterAnimators();
    Platform::Engine::Templates::Register(CARD_ENHANCE_DIALOG, BuildCardEnhanceDialog);
    Platform::Engine::Templates::Register(CARD_LIMIT_BREAK_DIALOG, BuildCardLimitBreakDialog);
    Platform::Engine::Templates::Register(CARD_AWAKEN_DIALOG, BuildCardAwakenDialog);
    Platform::Engine::Templates::Register(CARD_SELL_CONFIRM_DIALOG, BuildCardSellConfirmDialog);
    Platform::Engine::Templates::Register(CARD_SELL_COMPLETE_DIALOG, BuildCardSellCompleteDialog);
    // The order among the templates does not matter, since registering stores a builder without
    // running it. What counts is that the dialogs are known before the scene is instantiated,
    // because its builder creates them right away.
    Platform::Engine::Templates::Register(CARD_LIST_SCENE, BuildCardListScene);
    // The scene uses the same name as its template: loading it instantiates the template without a
    // parent, so the root built by BuildCardListScene stands at the top level.
    Platform::Engine::SceneManager::RegisterScene(
        CARD_LIST_SCENE, [] { Platform::Engine::Templates::Instantiate(CARD_LIST_SCENE); });
}

}  // namespace VRDA::UI::Layout::Card
