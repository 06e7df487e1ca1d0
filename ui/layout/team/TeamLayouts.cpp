/*
 * Builds the object trees of the team screens in code: the fighter slots, the pages that hold
 * them, the fight and training groups and the picker dialogs. RegisterTeamLayouts ties each
 * builder to a template name, and the larger templates refer to the smaller ones by that name,
 * either instantiating them at once or handing the name to a component. The slot and group
 * builders make the children first, collect pointers to them in a Parts struct, add the component
 * with it and then wire the clicks. The dialog builders add the component first and hand over its
 * parts through setters. The parts point at objects inside the tree being built, so a child that
 * is renamed or moved must still be the one its Parts field points to.
 */
#include "ui/layout/team/TeamLayouts.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/HoldButton.h"
#include "ui/common/component/scroll/InfiniteScroll.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/scene/common/PageIndicator.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/ScrollListKit.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/layout/team/TeamEditLayouts.h"
#include "ui/scene/common/card/FightEditCardIcon.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/scene/common/team/FightCardSelectDialog.h"
#include "ui/scene/common/team/FightEditFighter.h"
#include "ui/scene/common/team/FightFighterCardSelectDialogFighter.h"
#include "ui/scene/common/team/FightFighterSelectDialog.h"
#include "ui/scene/common/team/FightFighterSelectDialogFighter.h"
#include "ui/scene/common/team/FighterSelectDialogFighterButton.h"
#include "ui/scene/common/team/TeamEditFightGroup.h"
#include "ui/scene/common/team/TeamEditTrainingGroup.h"
#include "ui/scene/common/team/TrainingEditFighter.h"
#include "ui/scene/common/team/TrainingFighterSelectDialog.h"

namespace VRDA::UI::Layout::Team {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Platform::UI::TextAnchor;
namespace TeamUI = Scene::Common::Team;
using Sprite = std::shared_ptr<Platform::Assets::Sprite>;

// The sizes below depend on each other. An arrow 80 wide stands with its centre 750 from the
// middle of the group and so covers 710 to 790, between the page's edge at 705 and the group's
// edge at 800.
constexpr Vector2 GROUP{1600, 820};
// 1410 is exactly three slots of 450 with two gaps of 30, the step that BuildPage uses. A wider
// slot or another slot needs a wider page, or the view's mask cuts the outer slots.
constexpr Vector2 PAGE{1410, 640};
// A fight slot's 620 is split by BuildFightEditFighter into a fighter part of 400 and a card part
// of 210, with 10 between them.
constexpr Vector2 SLOT{450, 620};
constexpr Vector2 ARROW{80, 160};
constexpr Vector2 FIGHTER_BUTTON{150, 150};
constexpr Vector2 PICKER_WINDOW{1800, 900};
constexpr Vector2 DIALOG_BUTTON{320, 100};
constexpr Color GROUP_BG{0.16f, 0.20f, 0.30f, 1};
constexpr Color SLOT_BG{0.93f, 0.94f, 0.96f, 1};
// The background of the faces shown for a slot or a comparison side that has nothing set.
constexpr Color EMPTY_BG{0.55f, 0.57f, 0.62f, 1};
constexpr Color CAPTION{0.35f, 0.37f, 0.42f, 1};
// The three status texts of a card with an sp effect, and the others'.
constexpr Color SP_TEXT{0.85f, 0.35f, 0.05f, 1};
constexpr Color PLAIN_TEXT{0, 0, 0, 1};
// The pickers' marks: a value of the choice above or below the slot's.
constexpr Color ABOVE{0.10f, 0.65f, 0.25f, 1};
constexpr Color DOWNWARD{0.85f, 0.15f, 0.15f, 1};
constexpr Color CURSOR{1, 0.80f, 0.10f, 1};
constexpr Color ENTRY{0.20f, 0.55f, 0.95f, 1};

// Makes a text in this file's usual style and returns it without words of its own. Callers set
// fixed words at once with SetText, or pass the text on to a component that fills it later.
Platform::UI::Text& Label(GameObject& parent, std::string name, const Place& place, int size = 28,
                          Color color = Color::Black(), TextAnchor alignment = TextAnchor::MiddleLeft) {
    return AddText(parent, std::move(name), place, {},
                   TextStyle{.fontSize = size, .color = color, .alignment = alignment});
}

// A caption with its value to its right; the value sits in a holder of its own so that every value has the
// same local position, the one the comparison panels slide from.
constexpr Platform::Engine::Vector3 VALUE_POSITION{60, 0, 0};
// Lays the row out from its centre. A row 240 wide has its caption from -120 to -10 and its value
// from 10 to 110. At any width the gap between the two is 20 and the value ends 10 short of the
// right edge, so a row only has to be wide enough for its longest value.
Platform::UI::Text& AddValueRow(GameObject& parent, const char* caption, const Place& place) {
    GameObject& row = AddPanel(parent, std::string(caption) + "Row", place);
    // The caption is also part of the row's object name, so changing the words changes the name as
    // well.
    Label(row, "Caption", Place::At({110, place.size.y}, {-place.size.x / 2 + 55, 0}), 24, CAPTION)
        .SetText(caption);
    Platform::UI::Text& value = Label(row, "Value", Place::At({place.size.x - 140, place.size.y}), 28,
                                      Color::Black(), TextAnchor::MiddleRight);
    // This replaces the position that Place::At gave the value. The fixed offset works at any row
    // width only because the value's width is the row's less 140.
    value.GetTransform().SetLocalPosition(VALUE_POSITION);
    return value;
}

// A mark beside a value: a small square of the mark's colour, hidden until a comparison shows it.
Platform::UI::Image& AddMark(GameObject& parent, std::string name, const Place& place, Color color,
                             const char* glyph) {
    // The glyph's size follows the mark's height: a mark of 30 gets 18 and a mark of 26 gets 15,
    // as the cast drops the fraction of 15.6. At one and a half times its size the line takes 27
    // of 30 and 22.5 of 26, so it still fits.
    Platform::UI::Image& mark = AddImage(parent, std::move(name), place, color);
    // A text shows only where its whole line fits, about one and a half times its size.
    Label(mark.GetGameObject(), "Text", Place::Fill(), static_cast<int>(place.size.y * 0.6f), Color::White(),
          TextAnchor::MiddleCenter)
        .SetText(glyph);
    // The whole object is switched off, so the glyph, being its child, disappears with the square.
    // Whoever shows the mark has to activate the object, not just enable the picture.
    mark.GetGameObject().SetActive(false);
    return mark;
}
// The word on a mark that the screen shows and hides by the mark's picture alone: the picture of
// the mark carries its word, so the word goes with it.
class ShownWithPicture final : public Platform::Engine::Component {
public:
    // Keeps references only and owns neither part, so the text and the picture must live as long
    // as this component. BuildFighterButton meets this by putting the component on the picture's
    // own object, with the text as a child.
    ShownWithPicture(Platform::UI::Text& words, const Platform::UI::Image& picture)
        : m_words(words), m_picture(picture) {
        // Matches the word to the picture straight away, so that it is not wrong before the first
        // late update.
        Follow();
    }

protected:
    // Nothing calls this component when the picture is switched, so the two states are compared at
    // every late update.
    void LateUpdate() override { Follow(); }

private:
    // Writes only when the states differ, so a mark that does not change costs one comparison and
    // no call to SetEnabled.
    void Follow() {
        if (m_words.Enabled() != m_picture.Enabled())
            m_words.SetEnabled(m_picture.Enabled());
    }

    Platform::UI::Text& m_words;
    const Platform::UI::Image& m_picture;
};

constexpr const char* UP = "▲";
constexpr const char* DOWN = "▼";

// A button with no face over place, whose click runs handler.
template <class Handler>
void AddTap(GameObject& parent, std::string name, const Place& place, Handler handler) {
    // The area is a child like the others and draws nothing, so callers add it after the faces it
    // has to cover. The handler is moved into the click event, and whatever it captured must live
    // as long as the button.
    ButtonParts tap = AddTapArea(parent, std::move(name), place);
    tap.button->OnClick().AddListener(std::move(handler));
}

// Builds a fight slot with a fighter part above and a card part below. Each part has an Enable and
// a Disable face laid over each other, and the component gets both objects so that it can swap
// them.
void BuildFightEditFighter(GameObject& root) {
    MakeRect(root, Place::At(SLOT));
    TeamUI::FightEditFighter::Parts parts;
    parts.spEnableColor = SP_TEXT;
    parts.spDisableColor = PLAIN_TEXT;

    // Centred at 110, the fighter part covers -90 to 310. The card part, centred at -205, covers
    // -310 to -100. Together they fill the slot's height, so one cannot grow without the other
    // shrinking.
    GameObject& fighter = AddPanel(root, "Fighter", Place::At({SLOT.x, 400}, {0, 110}));
    GameObject& on = AddImage(fighter, "Enable", Place::Fill(), SLOT_BG).GetGameObject();
    parts.fighterImage = &AddImage(on, "Image", Place::At({180, 280}, {-125, -20}), Color::White());
    parts.nameText = &Label(on, "Name", Place::At({420, 50}, {0, 168}), 30);
    parts.rankText = &AddValueRow(on, "ランク", Place::At({240, 44}, {100, 100}));
    parts.hpText = &AddValueRow(on, "HP", Place::At({240, 44}, {100, 40}));
    parts.powerText = &AddValueRow(on, "攻撃", Place::At({240, 44}, {100, -20}));
    parts.speedText = &AddValueRow(on, "素早さ", Place::At({240, 44}, {100, -80}));
    GameObject& off = AddImage(fighter, "Disable", Place::Fill(), EMPTY_BG).GetGameObject();
    Label(off, "Text", Place::Fill(), 32, Color::White(), TextAnchor::MiddleCenter)
        .SetText("ファイター未設定");
    // A new slot starts on its Enable face. The two faces cover the same area, so leaving both
    // active would draw the grey one over the fighter.
    off.SetActive(false);
    parts.fighterEnableObj = &on;
    parts.fighterDisableObj = &off;

    GameObject& card = AddPanel(root, "Card", Place::At({SLOT.x, 210}, {0, -205}));
    GameObject& cardOn = AddImage(card, "Enable", Place::Fill(), SLOT_BG).GetGameObject();
    // The icon is an instance of a template from the card layouts, which must be registered before
    // a slot is built. Its component is fetched from the instance's root object.
    GameObject* icon = Platform::Engine::Templates::Instantiate(Card::FIGHT_EDIT_CARD_ICON, &cardOn);
    icon->SetName("Icon");
    icon->GetRectTransform()->SetAnchoredPosition({-115, 0});
    icon->GetTransform().SetLocalScale({0.95f, 0.95f, 1});
    parts.cardIcon = icon->GetComponent<Scene::Common::Card::FightEditCardIcon>();
    parts.cardLevelText = &AddValueRow(cardOn, "Lv.", Place::At({240, 44}, {100, 60}));
    parts.skill1LevelText = &AddValueRow(cardOn, "スキル1", Place::At({240, 44}, {100, 0}));
    parts.skill2LevelText = &AddValueRow(cardOn, "スキル2", Place::At({240, 44}, {100, -60}));
    GameObject& cardOff = AddImage(card, "Disable", Place::Fill(), EMPTY_BG).GetGameObject();
    Label(cardOff, "Text", Place::Fill(), 32, Color::White(), TextAnchor::MiddleCenter)
        .SetText("カード未設定");
    cardOff.SetActive(false);
    parts.cardEnableObj = &cardOn;
    parts.cardDisableObj = &cardOff;

    // The card part takes a tap and a hold; the slot's component wires both.
    Platform::UI::Image& holdArea = TakePresses(AddImage(card, "Button", Place::Fill(), Color::Clear()));
    // The hold area is a sibling of the card's two faces, not a child of one, so it stays active
    // whichever of them is shown and an empty card part can be pressed too.
    auto& hold = holdArea.GetGameObject().AddComponent<Component::Button::HoldButton>();
    hold.SetTargetGraphic(&holdArea);
    // The target picture is fully clear, so there is no visible face for a press to change.
    hold.SetTransition(Platform::UI::Selectable::Transition::None);
    parts.holdButton = &hold;

    // The component takes the finished Parts, so every field has to be filled above this line.
    auto& slot = root.AddComponent<TeamUI::FightEditFighter>(parts);
    // The listener keeps a reference to the slot. The tap area lies under the root that carries
    // the slot, so both belong to one tree. It covers the fighter part only; the card part has its
    // own hold button.
    AddTap(fighter, "Button", Place::Fill(), [&slot] { slot.OnClickSlot(); });
}

// The training slot has no card part, so one pair of faces fills the whole slot and a single tap
// area covers it.
void BuildTrainingEditFighter(GameObject& root) {
    MakeRect(root, Place::At(SLOT));
    TeamUI::TrainingEditFighter::Parts parts;
    GameObject& on = AddImage(root, "Enable", Place::Fill(), SLOT_BG).GetGameObject();
    parts.fighterImage = &AddImage(on, "Image", Place::At({300, 300}, {0, 110}), Color::White());
    parts.nameText =
        &Label(on, "Name", Place::At({420, 50}, {0, 285}), 30, Color::Black(), TextAnchor::MiddleCenter);
    parts.rankText = &AddValueRow(on, "ランク", Place::At({400, 44}, {0, -80}));
    parts.nextExpText = &AddValueRow(on, "次まで", Place::At({400, 44}, {0, -140}));
    // The experience within the rank, left to right.
    GameObject& gauge = AddPanel(on, "Exp", Place::At({400, 24}, {0, -190}));
    AddImage(gauge, "Back", Place::Fill(), {0.25f, 0.25f, 0.3f, 1});
    // The fill gets a panel of its own to stretch in, apart from the back picture, which keeps the
    // full width at any value.
    GameObject& area = AddPanel(gauge, "FillArea", Place::Fill());
    Platform::UI::Image& fill = AddImage(area, "Fill", Place::Fill(), {0.2f, 0.75f, 0.95f, 1});
    auto& slider = gauge.AddComponent<Platform::UI::Slider>();
    // The gauge only shows a value. Left interactable, the slider could be dragged and would then
    // show experience the fighter does not have.
    slider.SetInteractable(false);
    slider.SetFillRect(fill.GetGameObject().GetRectTransform());
    parts.expSlider = &slider;
    parts.intimacyText = &AddValueRow(on, "親密度", Place::At({400, 44}, {0, -250}));
    GameObject& off = AddImage(root, "Disable", Place::Fill(), EMPTY_BG).GetGameObject();
    Label(off, "Text", Place::Fill(), 32, Color::White(), TextAnchor::MiddleCenter)
        .SetText("ファイター未設定");
    off.SetActive(false);
    parts.enableObj = &on;
    parts.disableObj = &off;
    auto& slot = root.AddComponent<TeamUI::TrainingEditFighter>(parts);
    // Added to the root after both faces, so the tap lies over them and works for an empty slot as
    // well.
    AddTap(root, "Button", Place::Fill(), [&slot] { slot.OnClickSlot(); });
}

// A team's page: its slots side by side, in child order.
void BuildPage(GameObject& root, const char* slotTemplate) {
    // Serves both groups: only the slot's template name differs, and both slot builders use the
    // same SLOT size, on which the step below rests.
    MakeRect(root, Place::At(PAGE));
    for (int k = 0; k < TEAM_SLOT_COUNT; ++k) {
        GameObject* slot = Platform::Engine::Templates::Instantiate(slotTemplate, &root);
        slot->SetName("Slot" + std::to_string(k + 1));
        // Spreads the slots evenly about the page's centre, one every 480. With a count of three,
        // k = 0, 1 and 2 land at -480, 0 and 480, and the outer edges at -705 and 705 meet the
        // page's edges. Dividing by 2.0f keeps the half step that an even count needs: two slots
        // land at -240 and 240.
        slot->GetRectTransform()->SetAnchoredPosition(
            {(static_cast<float>(k) - (TEAM_SLOT_COUNT - 1) / 2.0f) * (SLOT.x + 30), 0});
    }
}

// A dot of one grey level, at the size it shows: the row lays its dots out at their pictures' size.
Sprite DotSprite(std::uint8_t level) {
    // Must stay equal to the 24 by 24 of the dot's rect in BuildPageDot, or the row would lay the
    // dots out at another size than the template's.
    constexpr int SIDE = 24;
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < SIDE * SIDE; ++i) {
        // Four bytes for each pixel, the same level for red, green and blue and full alpha, which
        // makes 24 * 24 * 4 = 2304 bytes. The texture is created with the same side, so the buffer
        // and the size must change together.
        rgba.insert(rgba.end(), {level, level, level, 255});
    }
    return Platform::Assets::Sprite::Create(
        std::make_shared<Platform::Assets::Texture2D>(SIDE, SIDE, std::move(rgba)));
}

// The picture is left without a sprite here. The page indicator is given the light and the dark
// one in AddGroupPager.
void BuildPageDot(GameObject& root) {
    MakeRect(root, Place::At({24, 24}));
    root.AddComponent<Platform::UI::Image>();
}

// What both groups share: the background, the label, the looping pager, the arrows and the dots.
struct PagerParts {
    Component::Scroll::InfiniteScroll* infiniteScroll = nullptr;
    Scene::Common::PageIndicator* pageIndicator = nullptr;
    Platform::UI::Text* teamText = nullptr;
    Platform::UI::Button* leftArrow = nullptr;
    Platform::UI::Button* rightArrow = nullptr;
};

// Has to run first in a group's builder, because it also gives the root its size and lays the
// background under everything added later. It leaves the arrows without listeners, as the group
// component they call does not exist yet.
PagerParts AddGroupPager(GameObject& root) {
    MakeRect(root, Place::At(GROUP));
    AddImage(root, "Bg", Place::Fill(), GROUP_BG);
    PagerParts parts;
    parts.teamText = &Label(root, "TeamText", Place::At({400, 64}, {0, 370}), 44, Color::White(),
                            TextAnchor::MiddleCenter);
    // A view one page wide clips the looping content.
    GameObject& view = AddPanel(root, "Pager", Place::At(PAGE, {0, -5}));
    // The mask takes its shape from the picture on the same object, so the view carries one even
    // though it is clear.
    view.AddComponent<Platform::UI::Image>().SetColor(Color::Clear());
    view.AddComponent<Platform::UI::Mask>();
    GameObject& content = AddPanel(view, "Content", Place::At(PAGE));
    auto& pager = view.AddComponent<Component::Scroll::InfiniteScroll>();
    pager.SetContent(content.GetRectTransform());
    pager.SetViewport(view.GetRectTransform());
    // Pages move sideways only. Vertical movement would pull the slots out of a view that is
    // exactly as high as a page.
    pager.SetHorizontal(true);
    pager.SetVertical(false);
    // Without inertia the content does not glide on after a drag is let go, so it does not coast
    // past the page being turned to.
    pager.SetInertia(false);
    parts.infiniteScroll = &pager;
    parts.leftArrow = AddButton(root, "LeftArrow", Place::At(ARROW, {-(GROUP.x - ARROW.x) / 2 + 10, -5}), "<",
                                ButtonRole::Secondary)
                          .button;
    parts.rightArrow = AddButton(root, "RightArrow", Place::At(ARROW, {(GROUP.x - ARROW.x) / 2 - 10, -5}),
                                 ">", ButtonRole::Secondary)
                           .button;
    GameObject& indicatorObject = AddPanel(root, "PageIndicator", Place::At({600, 30}, {0, -365}));
    // An inactive panel with no picture. The dot's picture is on the TEAM_PAGE_DOT template, whose
    // name is passed beside it.
    GameObject& dotBase = AddPanel(root, "DotBase", Place::At({24, 24}));
    dotBase.SetActive(false);
    GameObject& dots = AddPanel(indicatorObject, "Dots", Place::Fill());
    auto& row = dots.AddComponent<Platform::UI::HorizontalLayoutGroup>();
    row.SetSpacing(16);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    // Without forced expansion the dots stay together in the middle: five take 5 * 24 + 4 * 16 =
    // 184 of the row's 600. With it, the spare width would be shared out and pull them apart.
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    parts.pageIndicator = &indicatorObject.AddComponent<Scene::Common::PageIndicator>(
        Scene::Common::PageIndicator::Parts{.pageBaseObj = &dotBase,
                                            .pageBaseTemplate = TEAM_PAGE_DOT,
                                            .parentTransForm = &dots,
                                            .onSprite = DotSprite(240),
                                            .offSprite = DotSprite(100)});
    return parts;
}

// Adds to the shared pager the two buttons beside the team's name. They cover 470 to 730 on either
// side, clear of the label, which ends at 200.
void BuildFightGroup(GameObject& root) {
    const PagerParts pager = AddGroupPager(root);
    const ButtonParts autoButton =
        AddButton(root, "AutoOrganizationButton", Place::At({260, 70}, {-600, 370}), "おまかせ編成",
                  ButtonRole::Secondary);
    const ButtonParts support =
        AddButton(root, "SupportButton", Place::At({260, 70}, {600, 370}), "サポート", ButtonRole::Secondary);
    // The sp marks of every card icon copy this group's alpha, so that they blink in step.
    GameObject& blink = AddPanel(root, "Blink", Place::At({1, 1}));
    // This object draws nothing. It exists only to hold an alpha value that others read, so it
    // must stay even though nothing of it can be seen.
    auto& blinkGroup = blink.AddComponent<Platform::UI::CanvasGroup>();
    auto& group = root.AddComponent<TeamUI::TeamEditFightGroup>(
        TeamUI::TeamEditFightGroup::Parts{.infiniteScroll = pager.infiniteScroll,
                                          .teamBaseTemplate = TEAM_EDIT_FIGHT_PAGE,
                                          .pageIndicator = pager.pageIndicator,
                                          .teamText = pager.teamText,
                                          .supportCardButtonObject = &support.button->GetGameObject(),
                                          .blinkCanvasGroup = &blinkGroup});
    // The listeners capture the group, so they can be added only once the component exists. The
    // pager's buttons lie under the same root as the group.
    pager.leftArrow->OnClick().AddListener([&group] { group.OnClickLeftArrow(); });
    pager.rightArrow->OnClick().AddListener([&group] { group.OnClickRightArrow(); });
    autoButton.button->OnClick().AddListener([&group] { group.OnClickAutoOrganization(); });
    support.button->OnClick().AddListener([&group] { group.OnClickSupport(); });
}

// The training group only pages through teams: it has the shared pager and its arrows, with no
// extra buttons and no blink group.
void BuildTrainingGroup(GameObject& root) {
    const PagerParts pager = AddGroupPager(root);
    auto& group = root.AddComponent<TeamUI::TeamEditTrainingGroup>(
        TeamUI::TeamEditTrainingGroup::Parts{.infiniteScroll = pager.infiniteScroll,
                                             .teamBaseTemplate = TEAM_EDIT_TRAINING_PAGE,
                                             .pageIndicator = pager.pageIndicator,
                                             .teamText = pager.teamText});
    pager.leftArrow->OnClick().AddListener([&group] { group.OnClickLeftArrow(); });
    pager.rightArrow->OnClick().AddListener([&group] { group.OnClickRightArrow(); });
}

// The order of the children is the drawing order: the face, then the rank bar, the entry mark and
// the cursor over it. The face is both the fighter's picture and the button's target.
void BuildFighterButton(GameObject& root) {
    MakeRect(root, Place::At(FIGHTER_BUTTON));
    // Only the face is set to take presses. The cursor covers the same area above it and is left
    // as plain decoration.
    Platform::UI::Image& face = TakePresses(AddImage(root, "Face", Place::Fill(), Color::White()));
    auto& button = face.GetGameObject().AddComponent<Platform::UI::Button>();
    button.SetTargetGraphic(&face);
    // At -57 and 36 high, the bar covers -75 to -39 and sits flush with the button's lower edge.
    GameObject& rankBar =
        AddImage(root, "Rank", Place::At({FIGHTER_BUTTON.x, 36}, {0, -57}), {0, 0, 0, 0.6f}).GetGameObject();
    Platform::UI::Text& rank =
        Label(rankBar, "Text", Place::Fill(), 24, Color::White(), TextAnchor::MiddleCenter);
    Platform::UI::Image& entry = AddImage(root, "Entry", Place::At({56, 32}, {-45, 57}), ENTRY);
    Platform::UI::Text& entryWord =
        Label(entry.GetGameObject(), "Text", Place::Fill(), 20, Color::White(), TextAnchor::MiddleCenter);
    entryWord.SetText("出場");
    // The button component is given only the mark's picture, not its word. Without this follower
    // the word would stay visible on fighters whose mark is switched off.
    entry.GetGameObject().AddComponent<ShownWithPicture>(entryWord, entry);
    // The picture itself is clear and only its rim of 6 is drawn, so the face remains visible
    // inside the cursor.
    Platform::UI::Image& cursor = AddImage(root, "Cursor", Place::Fill(), Color::Clear());
    cursor.SetRim(6, CURSOR);
    auto& fighter = root.AddComponent<TeamUI::FighterSelectDialogFighterButton>(
        TeamUI::FighterSelectDialogFighterButton::Parts{
            .fighterImage = &face, .entryImage = &entry, .cursorImage = &cursor, .rankText = &rank});
    button.OnClick().AddListener([&fighter] { fighter.OnFighterButton(); });
}

// The picker's grid of pre-placed fighter buttons, hidden until a fighter is given to them.
std::vector<TeamUI::FighterSelectDialogFighterButton*> AddFighterGrid(GameObject& parent,
                                                                      const Place& place) {
    // The buttons are created once, up front. The returned pointers are in reading order, left to
    // right and top to bottom, and the objects themselves belong to the grid.
    GameObject& grid = AddPanel(parent, "Fighters", place);
    std::vector<TeamUI::FighterSelectDialogFighterButton*> buttons;
    const float step = FIGHTER_BUTTON.x + 20;
    // Rounds up, so that a last row that is only partly filled still counts: twelve buttons at
    // five to a row give (12 + 5 - 1) / 5 = 3 rows.
    const int rows = (FIGHTER_BUTTON_COUNT + FIGHTER_BUTTONS_IN_ROW - 1) / FIGHTER_BUTTONS_IN_ROW;
    for (int k = 0; k < FIGHTER_BUTTON_COUNT; ++k) {
        GameObject* button = Platform::Engine::Templates::Instantiate(FIGHTER_SELECT_BUTTON, &grid);
        button->SetName("Fighter" + std::to_string(k + 1));
        const int column = k % FIGHTER_BUTTONS_IN_ROW;
        const int line = k / FIGHTER_BUTTONS_IN_ROW;
        // Centres the full grid on its panel with a step of 170, the first line on top. With four
        // to a row and three rows, columns land at -255, -85, 85 and 255 and lines at 170, 0 and
        // -170. A short last row keeps to the left columns and is not centred.
        button->GetRectTransform()->SetAnchoredPosition(
            {(static_cast<float>(column) - (FIGHTER_BUTTONS_IN_ROW - 1) / 2.0f) * step,
             ((rows - 1) / 2.0f - static_cast<float>(line)) * step});
        button->SetActive(false);
        buttons.push_back(button->GetComponent<TeamUI::FighterSelectDialogFighterButton>());
    }
    return buttons;
}

float ButtonRowY(Vector2 window) {
    // The centre of the button row, measured from the window's centre. A window 900 high gives
    // -450 + 100 = -350, so the buttons cover -400 to -300 and leave 50 below them.
    return -window.y / 2 + DIALOG_BUTTON.y;
}

// Adds the two buttons and hands them to the dialog together with their labels, so the dialog can
// set the words. The size must be that of the window passed in, as the row's height is worked out
// from it.
void BindDouble(Scene::Common::Dialog::DoubleButtonDialog& dialog, GameObject& window, Vector2 size) {
    // Gives 200, so the buttons cover -360 to -40 and 40 to 360, with 80 between them.
    const float x = DIALOG_BUTTON.x / 2 + 40;
    const ButtonParts left = AddButton(window, "LeftButton", Place::At(DIALOG_BUTTON, {-x, ButtonRowY(size)}),
                                       {}, ButtonRole::Secondary);
    const ButtonParts right =
        AddButton(window, "RightButton", Place::At(DIALOG_BUTTON, {x, ButtonRowY(size)}));
    dialog.SetButtonParts({.leftButton = left.button,
                           .rightButton = right.button,
                           .leftButtonText = left.label,
                           .rightButtonText = right.label});
}

// One side of the fighter picker's comparison.
TeamUI::FightFighterSelectDialogFighter& AddFighterPanel(GameObject& parent, std::string name,
                                                         const char* caption, const Place& place) {
    // Of a panel 600 high, the caption takes the top 44 and the two faces the lower 550. The
    // caption is outside both faces, so it stays when the side has no fighter.
    GameObject& root = AddPanel(parent, std::move(name), place);
    Label(root, "Caption", Place::At({place.size.x, 44}, {0, place.size.y / 2 - 22}), 28, Color::Black(),
          TextAnchor::MiddleCenter)
        .SetText(caption);
    GameObject& on = AddImage(root, "Enable", Place::At({place.size.x, place.size.y - 50}, {0, -25}), SLOT_BG)
                         .GetGameObject();
    TeamUI::FightFighterSelectDialogFighter::Parts parts;
    parts.fighterImage = &AddImage(on, "Image", Place::At({220, 300}, {0, 120}), Color::White());
    const auto row = [&on](const char* what, float y) -> Platform::UI::Text& {
        return AddValueRow(on, what, Place::At({300, 44}, {-10, y}));
    };
    parts.rankText = &row("ランク", -60);
    parts.hpText = &row("HP", -115);
    parts.powerText = &row("攻撃", -170);
    parts.speedText = &row("素早さ", -225);
    // Fills two pointers of Parts through references. Both marks have the same place, right of the
    // value, so no more than one of a pair should be shown at a time. The rank has a row but no
    // marks.
    const auto marks = [&on](const char* what, float y, Platform::UI::Image*& above,
                             Platform::UI::Image*& down) {
        above = &AddMark(on, std::string(what) + "Above", Place::At({30, 30}, {162, y}), ABOVE, UP);
        down = &AddMark(on, std::string(what) + "DownWard", Place::At({30, 30}, {162, y}), DOWNWARD, DOWN);
    };
    marks("Hp", -115, parts.hpAboveImage, parts.hpDownWardImage);
    marks("Power", -170, parts.powerAboveImage, parts.powerDownWardImage);
    marks("Speed", -225, parts.speedAboveImage, parts.speedDownWardImage);
    parts.aboveColor = ABOVE;
    parts.downwordColor = DOWNWARD;
    parts.defaultColor = Color::Black();
    // The same constant that AddValueRow placed the values with. If the two differed, a value put
    // back to its default position would not return to where it was built.
    parts.parameterTextDefaultPos = VALUE_POSITION;
    GameObject& off =
        AddImage(root, "Disable", Place::At({place.size.x, place.size.y - 50}, {0, -25}), EMPTY_BG)
            .GetGameObject();
    Label(off, "Text", Place::Fill(), 30, Color::White(), TextAnchor::MiddleCenter).SetText("未設定");
    off.SetActive(false);
    parts.enableObj = &on;
    parts.disableObj = &off;
    return root.AddComponent<TeamUI::FightFighterSelectDialogFighter>(parts);
}

void BuildFightFighterSelectDialog(GameObject& root) {
    // The component comes before its frame here, because the dialog receives its frame, buttons
    // and picker parts through setters instead of at creation.
    auto& dialog = root.AddComponent<TeamUI::FightFighterSelectDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = PICKER_WINDOW, .withMessage = false});
    BindDialogFrame(dialog, frame);
    BindDouble(dialog, *frame.window, PICKER_WINDOW);
    GameObject& window = *frame.window;
    // The grid covers -820 to -140 across the window, the current fighter -60 to 300 and the
    // selected one 340 to 700. All three end above the buttons, whose upper edge is at -300.
    std::vector<TeamUI::FighterSelectDialogFighterButton*> buttons =
        AddFighterGrid(window, Place::At({680, 510}, {-480, 20}));
    dialog.SetPickerParts(
        {.currentFighter = &AddFighterPanel(window, "Current", "現在", Place::At({360, 600}, {120, 20})),
         .selectedFighter = &AddFighterPanel(window, "Selected", "変更後", Place::At({360, 600}, {520, 20})),
         .selectFighterButtonList = std::move(buttons)});
}

// This picker has no comparison, so the grid takes the middle of the window and one centred button
// replaces the pair.
void BuildTrainingFighterSelectDialog(GameObject& root) {
    auto& dialog = root.AddComponent<TeamUI::TrainingFighterSelectDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = PICKER_WINDOW, .withMessage = false});
    BindDialogFrame(dialog, frame);
    const ButtonParts close =
        AddButton(*frame.window, "Button", Place::At(DIALOG_BUTTON, {0, ButtonRowY(PICKER_WINDOW)}));
    dialog.SetButtonParts({.button = close.button, .buttonText = close.label});
    dialog.SetFighterButtons(AddFighterGrid(*frame.window, Place::At({700, 540}, {0, 20})));
}

// One side of the card picker's comparison.
TeamUI::FightFighterCardSelectDialogFighter& AddCardPanel(GameObject& parent, std::string name,
                                                          const char* caption, const Place& place) {
    // Unlike the fighter's side, this one has no pair of faces. An empty side is told by a text at
    // the icon's place, and the rows stay where they are.
    GameObject& root = AddPanel(parent, std::move(name), place);
    Label(root, "Caption", Place::At({place.size.x, 44}, {0, place.size.y / 2 - 22}), 28, Color::Black(),
          TextAnchor::MiddleCenter)
        .SetText(caption);
    AddImage(root, "Bg", Place::At({place.size.x, place.size.y - 50}, {0, -25}), SLOT_BG);
    GameObject* icon = Platform::Engine::Templates::Instantiate(Card::FULL_CARD_ICON, &root);
    icon->SetName("Icon");
    icon->GetRectTransform()->SetAnchoredPosition({0, 90});
    TeamUI::FightFighterCardSelectDialogFighter::Parts parts;
    parts.cardIcon = icon->GetComponent<Scene::Common::Card::FullCardIcon>();
    parts.levelText = &AddValueRow(root, "Lv.", Place::At({230, 44}, {-10, -60}));
    parts.skillText1 = &AddValueRow(root, "スキル1", Place::At({230, 44}, {-10, -115}));
    parts.skillText2 = &AddValueRow(root, "スキル2", Place::At({230, 44}, {-10, -170}));
    // Only the level is compared with marks; the two skill rows have none. Both marks share one
    // place at the level row's right end.
    parts.aboveImage = &AddMark(root, "Above", Place::At({26, 26}, {115, -60}), ABOVE, UP);
    parts.downWardImage = &AddMark(root, "DownWard", Place::At({26, 26}, {115, -60}), DOWNWARD, DOWN);
    parts.disableText =
        &Label(root, "Disable", Place::At({240, 60}, {0, 90}), 30, Color::Black(), TextAnchor::MiddleCenter);
    parts.disableText->SetText("カード未設定");
    // Hidden at first because it lies at the same height as the icon, over which it would be
    // drawn.
    parts.disableText->GetGameObject().SetActive(false);
    parts.aboveColor = ABOVE;
    parts.downwordColor = DOWNWARD;
    parts.defaultColor = Color::Black();
    parts.parameterTextDefaultPos = VALUE_POSITION;
    return root.AddComponent<TeamUI::FightFighterCardSelectDialogFighter>(parts);
}

void BuildFightCardSelectDialog(GameObject& root) {
    auto& dialog = root.AddComponent<TeamUI::FightCardSelectDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = PICKER_WINDOW, .withMessage = false});
    BindDialogFrame(dialog, frame);
    BindDouble(dialog, *frame.window, PICKER_WINDOW);
    GameObject& window = *frame.window;
    // Puts the list's left edge 870 left of the window's centre, 30 inside the window. With seven
    // icons to a row the list is 7 * 162 + 12 = 1146 wide and ends at 276, 20 before the current
    // card's panel.
    const CardIconList list = AddCardIconList(window, PICKER_WINDOW.x / 2 - 30);
    GameObject& blink = AddPanel(window, "Blink", Place::At({1, 1}));
    dialog.SetPickerParts(
        // The two panels share the width right of the list, inside the window.
        {.currentFighter = &AddCardPanel(window, "Current", "現在", Place::At({280, 600}, {436, 20})),
         .selectedFighter = &AddCardPanel(window, "Selected", "変更後", Place::At({280, 600}, {736, 20})),
         .cardIconTemplate = Card::FULL_CARD_ICON,
         .iconParent = list.content,
         .itemRecyclingScroll = list.scroll,
         .blinkCanvasGroup = &blink.AddComponent<Platform::UI::CanvasGroup>()});
}

}  // namespace

// Has external linkage, unlike the builders above, so other layouts can put the same list in their
// windows. The inset is the distance from the window's centre to the list's left edge, not from
// the window's edge.
CardIconList AddCardIconList(GameObject& window, float leftInset) {
    // Seven icons of three quarters' size to a row, scrolled up and down.
    // The views keep their full size and shrink about their top-left corner, so the step between them is
    // the shrunk size and a gap: the spacing takes back what the shrinking gave.
    constexpr float TILE = 200;
    constexpr float ICON = TILE * TeamUI::FightCardSelectDialog::CARD_ICON_SCALE.x;
    constexpr float GAP = 12;
    // Three rows in view, so that a pool of four rows covers the view at every offset.
    constexpr Vector2 LIST{CARD_ICONS_IN_ROW * (ICON + GAP) + GAP, 3 * (ICON + GAP) + GAP};
    // The list is 3 * 162 + 12 = 498 high. Five rows could show at once only in a view higher than
    // 4 * 162 - 150 = 498, so four pooled rows are just enough. A higher list or a smaller gap
    // needs the row count checked again.
    const ScrollList listed =
        AddScrollList(window, "List", Place::At(LIST, {-leftInset + LIST.x / 2, 20}), {0, 0, 0, 0.25f});
    GameObject& view = *listed.view;
    Platform::UI::ScrollRect& scroll = *listed.scroll;
    GameObject& content = *listed.content;
    scroll.SetHorizontal(false);
    // Gives the list the full size of a tile, 200, before shrinking. It is inactive and lies under
    // the window, not in the scrolled content, so it takes no place among the icons.
    GameObject& prototype = AddPanel(window, "IconBase", Place::At({TILE, TILE}));
    prototype.SetActive(false);
    // The spacing is negative: 150 - 200 + 12 = -38, which turns the tile's 200 into a step of
    // 162. The scale, the tile size and this spacing must change together, or the icons overlap or
    // drift apart.
    auto& list = view.AddComponent<Component::Scroll::ItemRecyclingScroll>(
        Component::Scroll::ItemRecyclingScroll::Settings{
            .scrollRect = &scroll,
            .padding = {.left = GAP, .right = GAP, .top = GAP, .bottom = GAP},
            .spacing = {ICON - TILE + GAP, ICON - TILE + GAP},
            .itemPrototype = prototype.GetRectTransform(),
            .itemTemplate = Card::FULL_CARD_ICON,
            .instantateItemInOneLine = CARD_ICONS_IN_ROW,
            .lineCount = CARD_ICON_ROWS,
            .direction = Component::Scroll::ItemRecyclingScroll::Direction::Vertical});
    return {.scroll = &list, .content = &content};
}

namespace {

void Register(const char* name, Platform::Engine::TemplateBuilder builder) {
    Platform::Engine::Templates::Register(name, std::move(builder));
}

}  // namespace

// Must run before any of these templates is instantiated. Templates that a builder here
// instantiates are registered before the one using them: the slots before their pages, and the
// fighter button before the two fighter pickers.
void RegisterTeamLayouts() {
    RegisterDialogAnimator();
    Register(FIGHT_EDIT_FIGHTER, BuildFightEditFighter);
    // The lambda fixes the slot's template name, since a builder receives only the root object.
    Register(TEAM_EDIT_FIGHT_PAGE, [](GameObject& root) { BuildPage(root, FIGHT_EDIT_FIGHTER); });
    Register(TEAM_EDIT_FIGHT_GROUP, BuildFightGroup);
    Register(TRAINING_EDIT_FIGHTER, BuildTrainingEditFighter);
    Register(TEAM_EDIT_TRAINING_PAGE, [](GameObject& root) { BuildPage(root, TRAINING_EDIT_FIGHTER); });
    Register(TEAM_EDIT_TRAINING_GROUP, BuildTrainingGroup);
    Register(TEAM_PAGE_DOT, BuildPageDot);
    Register(FIGHTER_SELECT_BUTTON, BuildFighterButton);
    Register(FIGHT_FIGHTER_SELECT_DIALOG, BuildFightFighterSelectDialog);
    Register(TRAINING_FIGHTER_SELECT_DIALOG, BuildTrainingFighterSelectDialog);
    Register(FIGHT_CARD_SELECT_DIALOG, BuildFightCardSelectDialog);
    // Comes last, so the templates above are already registered when the team edit screen and its
    // own parts are added.
    RegisterTeamEditLayouts();
}

}  // namespace VRDA::UI::Layout::Team
