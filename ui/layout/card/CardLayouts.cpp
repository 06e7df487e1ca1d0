/*
 * Builds the card tiles, the card and rival dialogs, the rank-up and reward dialogs, their list
 * rows and the HP gauge as named templates. RegisterCardLayouts stores one builder per name; when
 * a template is instantiated, its builder fills the given root with children and gives a driving
 * component raw pointers to them in a Parts struct. Small Add helpers make the pieces that several
 * tiles share, and their pictures come from one set loaded on first use. Some dialogs instantiate
 * a row template while they are being built, so that row's name must be registered by then. The
 * order in which children are added is also their drawing order, and several builders depend on
 * it.
 */
#include "ui/layout/card/CardLayouts.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Outline.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/HoldButton.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/common/component/button/ToggleButtonGroup.h"
#include "ui/common/component/scroll/ItemRecyclingScroll.h"
#include "ui/common/component/scroll/ItemRecyclingUpDataOutsideComponent.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/ScrollListKit.h"
#include "ui/layout/card/CardScreenLayouts.h"
#include "ui/scene/common/AcquisitionItem.h"
#include "ui/scene/common/CardZoomPanel.h"
#include "ui/scene/common/Rival.h"
#include "ui/scene/common/SpEffectUI.h"
#include "ui/scene/common/StoryOpenDialog.h"
#include "ui/scene/common/battle/HPGauge.h"
#include "ui/scene/common/battle/HPGaugeImage.h"
#include "ui/scene/common/card/AwakeningIcon.h"
#include "ui/scene/common/card/BadgeIcon.h"
#include "ui/scene/common/card/CardDetailAttributeIcon.h"
#include "ui/scene/common/card/CardDetailAwaken.h"
#include "ui/scene/common/card/CardDetailLockIcon.h"
#include "ui/scene/common/card/CardDetailSkill.h"
#include "ui/scene/common/card/EntryIcon.h"
#include "ui/scene/common/card/FightEditCardIcon.h"
#include "ui/scene/common/card/FullCardIcon.h"
#include "ui/scene/common/card/LevelDisplay.h"
#include "ui/scene/common/card/LockIcon.h"
#include "ui/scene/common/card/NewIcon.h"
#include "ui/scene/common/card/SimpleCardIcon.h"
#include "ui/scene/common/card/SpIcon.h"
#include "ui/scene/common/card/StrengthenCardIcon.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/scene/common/dialog/CardFilterDialog.h"
#include "ui/scene/common/dialog/CardSortDialog.h"
#include "ui/scene/common/dialog/CardSpEffectDialog.h"
#include "ui/scene/common/dialog/RivalDetailDialog.h"
#include "ui/scene/dialog/FighterRankUpDialog.h"
#include "ui/scene/dialog/PlayerRankUpDialog.h"
#include "ui/scene/dialog/ResultItemAcquisitionDialog.h"
#include "ui/shell/common/DialogBase.h"

namespace VRDA::UI::Layout::Card {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Sprite = std::shared_ptr<Platform::Assets::Sprite>;
namespace CardUI = Scene::Common::Card;
namespace DialogUI = Scene::Common::Dialog;
using ::VRDA::UI::Component::Button::ToggleButton;
using ::VRDA::UI::Component::Button::ToggleButtonGroup;
using Attribute = Infrastructure::Data::Card::CardData::Attribute;
using Rarity = Infrastructure::Data::Card::CardData::Rarity;

// Marks are placed from the tile's centre, so their coordinates run from -100 to 100. A change of
// this size means moving the offsets in the mark helpers and tile builders too.
constexpr Vector2 TILE{200, 200};
constexpr Vector2 BUTTON{320, 100};

// A built-in picture of the templates, or a plain one of the colour where the resources lack it.
Sprite Picture(const std::string& path, Color fallback) {
    // Two outcomes lead to the plain picture: a null texture skips the return, and an exception
    // derived from std::exception is swallowed. Callers therefore get a sprite whether or not the
    // path can be loaded.
    try {
        if (auto texture = Platform::Assets::Resources::Load<Platform::Assets::Texture2D>(path)) {
            return Platform::Assets::Sprite::Create(std::move(texture));
        }
    } catch (const std::exception&) {
        // A tree without the built-in package (a unit test's) gets the plain picture.
    }
    const Platform::UI::Color32 c = fallback.ToColor32();
    // Sixteen pixels of four bytes fill a 4 by 4 texture with 64 bytes, so the loop count and the
    // size given to Texture2D must change together.
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 16; ++i) {
        rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    }
    return Platform::Assets::Sprite::Create(
        std::make_shared<Platform::Assets::Texture2D>(4, 4, std::move(rgba)));
}

// The pictures every template shares, read once per process.
struct Pictures {
    Sprite empty = Picture(EMPTY_CARD_PICTURE, {0.35f, 0.35f, 0.40f, 1});
    // The order matters: the list goes to AwakeningIcon as it stands, and entry 0 is the picture
    // AddAwakening shows at first.
    std::vector<Sprite> awakening{Picture(AWAKENING_PICTURES[0], {0.6f, 0.6f, 0.6f, 1}),
                                  Picture(AWAKENING_PICTURES[1], {0.95f, 0.75f, 0.2f, 1}),
                                  Picture(AWAKENING_PICTURES[2], {0.95f, 0.55f, 0.15f, 1}),
                                  Picture(AWAKENING_PICTURES[3], {0.9f, 0.25f, 0.1f, 1})};
    Sprite entry = Picture(ENTRY_PICTURE, {0.2f, 0.6f, 0.95f, 1});
    Sprite favorite = Picture(FAVORITE_PICTURE, {0.95f, 0.35f, 0.6f, 1});
    Sprite lock = Picture(LOCK_PICTURE, {0.85f, 0.2f, 0.2f, 1});
    Sprite unlock = Picture(UNLOCK_PICTURE, {0.3f, 0.8f, 0.3f, 1});
    Sprite awakenOn = Picture(AWAKEN_ON_PICTURE, {1.0f, 0.8f, 0.1f, 1});
    Sprite awakenOff = Picture(AWAKEN_OFF_PICTURE, {0.3f, 0.3f, 0.3f, 1});
    // These follow the Attribute values from 1 to 4: BuildCardDetailDialog pairs entry i with
    // attribute i + 1.
    std::vector<Sprite> attributes{Picture(ATTRIBUTE_PICTURES[0], {0.9f, 0.2f, 0.2f, 1}),
                                   Picture(ATTRIBUTE_PICTURES[1], {0.2f, 0.4f, 0.9f, 1}),
                                   Picture(ATTRIBUTE_PICTURES[2], {0.2f, 0.8f, 0.3f, 1}),
                                   Picture(ATTRIBUTE_PICTURES[3], {0.9f, 0.7f, 0.1f, 1})};
};

// The function-local static is built on the first call, so the pictures load when a template first
// needs them and not at program start. The choice between a loaded and a plain picture is made in
// that one call and holds for the rest of the process; resources that turn up later change
// nothing. Sprites are shared pointers, so the tiles share the pictures without copying them.
const Pictures& Shared() {
    static const Pictures pictures;
    return pictures;
}

Platform::UI::Text& Label(GameObject& parent, std::string name, const Place& place, int size = 30,
                          Color color = Color::Black(),
                          Platform::UI::TextAnchor alignment = Platform::UI::TextAnchor::MiddleLeft) {
    // The text starts empty. Callers with fixed words chain SetText on the returned reference,
    // while the others pass the reference on to a component.
    return AddText(parent, std::move(name), place, {},
                   TextStyle{.fontSize = size, .color = color, .alignment = alignment});
}

// The small parts of the tiles.
CardUI::LevelDisplay& AddLevel(GameObject& root) {
    // The strip covers x -95 to -5 and y -96 to -60, the tile's lower left. AddSpecial uses x 25
    // to 95 at the same height, so both marks fit side by side.
    GameObject& display =
        AddImage(root, "Level", Place::At({90, 36}, {-50, -78}), {0, 0, 0, 0.6f}).GetGameObject();
    auto& text =
        Label(display, "Text", Place::Fill(), 24, Color::White(), Platform::UI::TextAnchor::MiddleCenter);
    return display.AddComponent<CardUI::LevelDisplay>(CardUI::LevelDisplay::Parts{&display, &text});
}

CardUI::AwakeningIcon& AddAwakening(GameObject& root) {
    // At x 62 and 60 wide, the mark covers 32 to 92 in the upper right, and the entry mark mirrors
    // it at -92 to -32. The 64 left between them is where the full tile's 50-wide lock fits.
    Platform::UI::Image& image = AddImage(root, "Awakening", Place::At({60, 60}, {62, 62}), Color::White());
    image.SetSprite(Shared().awakening[0]);
    return image.GetGameObject().AddComponent<CardUI::AwakeningIcon>(
        CardUI::AwakeningIcon::Parts{&image, Shared().awakening});
}

CardUI::EntryIcon& AddEntry(GameObject& root) {
    Platform::UI::Image& image = AddImage(root, "Entry", Place::At({60, 60}, {-62, 62}), Color::White());
    // The component gets the entry and the favorite picture for this one image, so the two marks
    // share a place and cannot show together.
    return image.GetGameObject().AddComponent<CardUI::EntryIcon>(
        CardUI::EntryIcon::Parts{&image, Shared().entry, Shared().favorite});
}

// The mark blinks through the canvas group of its holder, which stays active so that it follows
// its source also while the mark is hidden.
CardUI::SpecialIcon& AddSpecial(GameObject& root) {
    GameObject& holder = AddPanel(root, "Special", Place::At({70, 36}, {60, -78}));
    auto& group = holder.AddComponent<Platform::UI::CanvasGroup>();
    GameObject& mark = AddImage(holder, "Mark", Place::Fill(), {0.7f, 0.2f, 0.9f, 1}).GetGameObject();
    Label(mark, "Text", Place::Fill(), 22, Color::White(), Platform::UI::TextAnchor::MiddleCenter)
        .SetText("特効");
    return holder.AddComponent<CardUI::SpecialIcon>(CardUI::SpecialIcon::Parts{&mark, &group});
}

// The picture with its hold button, and the base parts every tile kind shares.
CardUI::CardIconBase::BaseParts AddTileBase(GameObject& root) {
    // The root's rectangle is what the children placed with Place::Fill, such as the icon and the
    // overlay, take their size from.
    MakeRect(root, Place::At(TILE));
    // Touches land on the icon and not on the root, which is why the hold button is added to the
    // icon's object and has the icon as its target graphic.
    Platform::UI::Image& icon = TakePresses(AddImage(root, "Icon", Place::Fill()));
    icon.SetSprite(Shared().empty);
    auto& button = icon.GetGameObject().AddComponent<::VRDA::UI::Component::Button::HoldButton>();
    button.SetTargetGraphic(&icon);
    // The overlay is made here, before the marks, and so at first lies beneath them.
    // DarkOverTheMarks finds it later by this very name, so the two strings must stay equal.
    GameObject& dark = AddImage(root, "Dark", Place::Fill(), {0, 0, 0, 0.5f}).GetGameObject();
    dark.SetActive(false);
    // The caller hands these parts to its tile component. The pointers refer to objects under root
    // and last as long as they do; emptySprite is the same picture the icon starts with.
    return {.root = &root.GetTransform(),
            .button = &button,
            .icon = &icon,
            .darkTargetImages = {&icon},
            .overlayObjects = {&dark},
            .emptySprite = Shared().empty};
}

// A darkened tile darkens its marks with its picture: the overlay is drawn over every part built
// after the base.
void DarkOverTheMarks(GameObject& root) {
    // Call this once the last mark is in place, as a part added afterwards would be drawn over the
    // overlay and stay bright on a darkened tile. A root without the overlay is left as it is.
    if (GameObject* dark = root.FindChild("Dark")) {
        dark->SetAsLastSibling();
    }
}

void BuildFullCardIcon(GameObject& root) {
    auto& tile = root.AddComponent<CardUI::FullCardIcon>();
    CardUI::CardIconBase::BaseParts base = AddTileBase(root);
    // In the top row of marks, between the team mark and the awakening stage: the middle of the
    // tile is its picture's, where the card's name is.
    GameObject& lock = AddPanel(root, "Lock", Place::At({50, 50}, {0, 62}));
    // The two states are separate objects, and the unlocked one is an empty panel: an unlocked
    // card shows no mark here, yet the component has an object to switch for either state.
    GameObject& locked = AddImage(lock, "Locked", Place::Fill(), {0.85f, 0.2f, 0.2f, 1}).GetGameObject();
    GameObject& unlocked = AddPanel(lock, "Unlocked", Place::Fill());
    auto& lockIcon = lock.AddComponent<CardUI::LockIcon>(CardUI::LockIcon::Parts{&locked, &unlocked});
    // The badge covers x 42 to 98 and y -28 to 28 at the right edge, below the awakening mark,
    // whose lower edge is at y 32.
    GameObject& badge =
        AddImage(root, "Badge", Place::At({56, 56}, {70, 0}), {0.9f, 0.1f, 0.1f, 1}).GetGameObject();
    auto& badgeText =
        Label(badge, "Text", Place::Fill(), 28, Color::White(), Platform::UI::TextAnchor::MiddleCenter);
    auto& badgeIcon = badge.AddComponent<CardUI::BadgeIcon>(CardUI::BadgeIcon::Parts{&badge, &badgeText});
    // The image itself is clear, so the card shows through it; what marks the selection is the rim
    // of 8 around the edge.
    Platform::UI::Image& frame = AddImage(root, "Select", Place::Fill(), Color::Clear());
    frame.SetRim(8, {1, 0.85f, 0.1f, 1});
    tile.SetBaseParts(std::move(base));
    // A braced list is evaluated from left to right, so the level, awakening, entry and special
    // marks are created, and drawn, in the order written. The lock, badge and select frame exist
    // already and lie beneath them.
    tile.SetParts({.lockIcon = &lockIcon,
                   .levelDisplay = &AddLevel(root),
                   .awakeningIcon = &AddAwakening(root),
                   .entryIcon = &AddEntry(root),
                   .specialIcon = &AddSpecial(root),
                   .badgeIcon = &badgeIcon,
                   .selectFrameObject = &frame.GetGameObject()});
    DarkOverTheMarks(root);
}

void BuildSimpleCardIcon(GameObject& root) {
    auto& tile = root.AddComponent<CardUI::SimpleCardIcon>();
    tile.SetBaseParts(AddTileBase(root));
    // The mark covers x -95 to -15 and y 60 to 96, the upper left corner. Other tiles put their
    // entry mark there, so a tile that gets both would need another place for one of them.
    GameObject& mark =
        AddImage(root, "New", Place::At({80, 36}, {-55, 78}), {0.95f, 0.2f, 0.2f, 1}).GetGameObject();
    Label(mark, "Text", Place::Fill(), 24, Color::White(), Platform::UI::TextAnchor::MiddleCenter)
        .SetText("NEW");
    tile.SetNewIcon(&mark.AddComponent<CardUI::NewIcon>(&mark));
    DarkOverTheMarks(root);
}

void BuildStrengthenCardIcon(GameObject& root) {
    auto& tile = root.AddComponent<CardUI::StrengthenCardIcon>();
    MakeRect(root, Place::At(TILE));
    // The background is made before the base so that the icon is drawn over it. It fills the root,
    // which is why the root gets its rectangle already here; AddTileBase sets the same one again.
    Platform::UI::Image& bg = AddImage(root, "Bg", Place::Fill(), {0.8f, 0.8f, 0.85f, 1});
    bg.GetGameObject().SetAsFirstSibling();
    CardUI::CardIconBase::BaseParts base = AddTileBase(root);
    // Below the middle, where a picture's own caption lies, and above the level; its outline keeps
    // it apart from light art.
    auto& maxText = Label(root, "MaxAwaken", Place::At({180, 40}, {0, -38}), 26, {1, 0.3f, 0.1f, 1},
                          Platform::UI::TextAnchor::MiddleCenter);
    // At y -38 and 40 high, the words cover -58 to -18 and so end 2 above the level strip, whose
    // top edge is at -60.
    maxText.SetText("覚醒MAX");
    auto& outline = maxText.GetGameObject().AddComponent<Platform::UI::Outline>();
    outline.SetEffectColor({0, 0, 0, 0.8f});
    outline.SetEffectDistance({2, -2});
    // The text component is switched off and its object stays active. The tile receives the text
    // itself as maxAwakenText, so showing the words means enabling that component; activating the
    // object would change nothing.
    maxText.SetEnabled(false);
    tile.SetBaseParts(std::move(base));
    tile.SetParts({.levelDisplay = &AddLevel(root),
                   .awakeningIcon = &AddAwakening(root),
                   .entryIcon = &AddEntry(root),
                   .maxAwakenText = &maxText,
                   .bgImage = &bg});
    DarkOverTheMarks(root);
}

void BuildFightEditCardIcon(GameObject& root) {
    // This tile does without AddTileBase: it has no hold button and no dark overlay, so
    // DarkOverTheMarks has no place here either. Its parts go in through the constructor, and the
    // marks are again created in the order written.
    MakeRect(root, Place::At(TILE));
    Platform::UI::Image& icon = AddImage(root, "Icon", Place::Fill(), Color::White());
    root.AddComponent<CardUI::FightEditCardIcon>(
        CardUI::FightEditCardIcon::Parts{.iconImage = &icon,
                                         .levelDisplay = &AddLevel(root),
                                         .awakeningIcon = &AddAwakening(root),
                                         .entryIcon = &AddEntry(root),
                                         .specialIcon = &AddSpecial(root)});
}

// A toggle: a button face that shows on and off by its tint.
ToggleButton& AddToggle(GameObject& parent, std::string name, const Place& place, std::string caption) {
    ButtonParts parts = AddButton(parent, std::move(name), place, std::move(caption), ButtonRole::Secondary);
    // Both pictures are function statics, so the toggles of the filter dialog, the sort dialog and
    // the awaken switch share one pair, made with the first toggle.
    static const Sprite on = Picture("", {0.25f, 0.55f, 0.95f, 1});
    static const Sprite off = Picture("", {0.85f, 0.86f, 0.9f, 1});
    // The toggle component sits on the same object as its Button and is given that button's own
    // image and label to change, so a toggle needs no extra children.
    return parts.button->GetGameObject().AddComponent<ToggleButton>(
        ToggleButton::Looks{.button = parts.button,
                            .targetImage = parts.image,
                            .text = parts.label,
                            .onImage = on,
                            .offImage = off});
}

CardUI::CardDetailSkill& AddSkillRow(GameObject& parent, std::string name, float y) {
    // Placed at x 300, the 700-wide row covers -50 to 650 of a window that reaches from -700 to
    // 700. The detail dialog's rows at y 130 and 10 are 110 high, which leaves 10 between them.
    GameObject& row = AddPanel(parent, std::move(name), Place::At({700, 110}, {300, y}));
    Platform::UI::Image& icon = AddImage(row, "Icon", Place::At({90, 90}, {-300, 0}), Color::White());
    auto& level = Label(row, "Level", Place::At({120, 44}, {-180, 25}), 28);
    auto& text = Label(row, "Text", Place::At({560, 60}, {80, -20}), 26);
    return row.AddComponent<CardUI::CardDetailSkill>(
        CardUI::CardDetailSkill::Parts{.skillImage = &icon,
                                       .enableColor = Color::Black(),
                                       .desableColor = Color::Gray(),
                                       .descriptText = &text,
                                       .levelText = &level});
}

constexpr Vector2 LARGE{1400, 800};
constexpr Vector2 MIDDLE{1000, 600};
// The reward list of the item acquisition dialog: two lines of its rewards in view.
constexpr Vector2 REWARD_LIST{1200, 540};
// BuildAcquisitionItem gives its root this size, and the reward dialog computes its side padding
// from it, so the list and its items stay in step.
constexpr Vector2 REWARD_ITEM{200, 240};
// Vertically, two lines of 240 with 20 between them and a padding of 10 above and below need 520
// of the list's height of 540.
constexpr Vector2 REWARD_SPACING{30, 20};

float ButtonRowY(Vector2 window) {
    // One button height above the window's lower edge: -400 + 100 = -300 for LARGE and -300 + 100
    // = -200 for MIDDLE. With a 100-high button, 50 stays free beneath it.
    return -window.y / 2 + BUTTON.y;
}

void BindSingle(DialogUI::SingleButtonDialog& dialog, GameObject& window, Vector2 size) {
    // The button is made without a caption, and its label goes to the dialog together with it. The
    // size passed in must be the one the frame was built with, or the button misses the window's
    // lower edge.
    const ButtonParts button = AddButton(window, "Button", Place::At(BUTTON, {0, ButtonRowY(size)}));
    dialog.SetButtonParts({.button = button.button, .buttonText = button.label});
}

// The picture stands on the left, over x -640 to -220, with the awaken switch below it; name,
// level, awakening marks and skills lie to its right. The parts are collected in local references
// and handed over in one SetDetailParts call at the end, so a new part needs both its creation
// here and its entry there.
void BuildCardDetailDialog(GameObject& root) {
    auto& dialog = root.AddComponent<DialogUI::CardDetailDialog>();
    const DialogFrameParts frame =
        AddDialogFrame(root, {.windowSize = LARGE, .withTitle = false, .withMessage = false});
    BindDialogFrame(dialog, frame);
    BindSingle(dialog, *frame.window, LARGE);
    GameObject& window = *frame.window;

    Platform::UI::Image& card = TakePresses(AddImage(window, "CardImage", Place::At({420, 600}, {-430, 50})));
    // The picture takes the taps but keeps its colours: an owned card's picture is not tappable
    // and must not look faded for it.
    auto& cardButton = card.GetGameObject().AddComponent<Platform::UI::Button>();
    cardButton.SetTransition(Platform::UI::Selectable::Transition::None);
    cardButton.SetInteractable(false);

    auto& attributeImage = AddImage(window, "Attribute", Place::At({80, 80}, {-120, 310}), Color::White());
    std::vector<CardUI::CardDetailAttributeIcon::AttributeSprite> attributes;
    // The enum values begin at 1 and the picture list at 0: i = 0 pairs the first picture with
    // attribute 1, i = 3 the last with attribute 4.
    for (int i = 0; i < 4; ++i) {
        attributes.emplace_back(static_cast<Attribute>(i + 1),
                                Shared().attributes[static_cast<std::size_t>(i)]);
    }
    auto& attributeIcon = attributeImage.GetGameObject().AddComponent<CardUI::CardDetailAttributeIcon>(
        CardUI::CardDetailAttributeIcon::Parts{&attributeImage, std::move(attributes)});
    auto& name = Label(window, "Name", Place::At({680, 60}, {280, 310}), 36);
    auto& level = Label(window, "Level", Place::At({300, 50}, {120, 240}), 32);

    GameObject& awaken = AddPanel(window, "Awaken", Place::At({280, 60}, {480, 240}));
    std::vector<Platform::UI::Image*> marks;
    // The centres come out at x -105, -35, 35 and 105: four marks of 50 with 20 between them,
    // centred in the 280-wide panel.
    for (int i = 0; i < 4; ++i) {
        Platform::UI::Image& mark =
            AddImage(awaken, "Mark" + std::to_string(i),
                     Place::At({50, 50}, {-105.0f + 70.0f * static_cast<float>(i), 0}), Color::White());
        // One lit mark is the starting look. CardDetailAwaken receives both pictures and the marks
        // from left to right, so the order of marks has to stay the order on screen.
        mark.SetSprite(i == 0 ? Shared().awakenOn : Shared().awakenOff);
        marks.push_back(&mark);
    }
    auto& awakenMarks = awaken.AddComponent<CardUI::CardDetailAwaken>(
        CardUI::CardDetailAwaken::Parts{Shared().awakenOn, Shared().awakenOff, std::move(marks)});

    auto& skill1 = AddSkillRow(window, "Skill1", 130);
    auto& skill2 = AddSkillRow(window, "Skill2", 10);
    auto& specialName = Label(window, "SpecialSkillName", Place::At({700, 44}, {300, -80}), 30);
    auto& specialText = Label(window, "SpecialSkillDescription", Place::At({700, 80}, {300, -140}), 26);

    ButtonParts lockButton =
        AddButton(window, "Lock", Place::At({90, 90}, {-280, -300}), {}, ButtonRole::Secondary);
    // The button opens with the unlock picture; the component holds both pictures and changes the
    // image of this one button, so no second object is needed.
    lockButton.image->SetSprite(Shared().unlock);
    auto& lockIcon = lockButton.button->GetGameObject().AddComponent<CardUI::CardDetailLockIcon>(
        CardUI::CardDetailLockIcon::Parts{lockButton.button, lockButton.image, Shared().lock,
                                          Shared().unlock});

    ButtonParts effect = AddButton(window, "SpecialEffect", Place::At({240, 80}, {450, -230}), "特別効果",
                                   ButtonRole::Secondary);

    GameObject& switcher = AddPanel(window, "AwakenSwitch", Place::At({420, 70}, {-430, -300}));
    // The position in this list is the toggle's position in the group: "Before" is first and
    // "After" second. The list is moved into the group below and must not be used after that.
    std::vector<ToggleButton*> toggles{
        &AddToggle(switcher, "Before", Place::At({200, 70}, {-105, 0}), "覚醒前"),
        &AddToggle(switcher, "After", Place::At({200, 70}, {105, 0}), "覚醒後")};
    auto& group = switcher.AddComponent<ToggleButtonGroup>(std::move(toggles));
    // The switch starts hidden together with both toggles. The dialog gets just the group, but
    // that component sits on the panel itself, so the panel can be reached and shown through it.
    switcher.SetActive(false);

    dialog.SetDetailParts({.nameText = &name,
                           .levelText = &level,
                           .specialSkillName = &specialName,
                           .specialSkillDescription = &specialText,
                           .cardDetailSkill1 = &skill1,
                           .cardDetailSkill2 = &skill2,
                           .cardDetailAwaken = &awakenMarks,
                           .cardImage = &card,
                           .cardButton = &cardButton,
                           .attributeIcon = &attributeIcon,
                           .cardDetailLockIcon = &lockIcon,
                           .specialEffectButton = effect.image,
                           .specialEffectButtonButton = effect.button,
                           .toggleButtonGroup = &group});
}

void BuildCardZoomPanel(GameObject& root) {
    MakeRect(root);
    // The card album enlarges the picture of its open detail dialog, which stays open under it.
    root.SetSortingOrder(::VRDA::UI::Common::DialogBase::OVER_DIALOG_SORTING_ORDER);
    auto& panel = root.AddComponent<Scene::Common::CardZoomPanel>();
    AddImage(root, "Bg", Place::Fill(), {0, 0, 0, 0.8f});
    Platform::UI::Image& card = AddImage(root, "CardImage", Place::At({560, 800}));
    Platform::UI::Image& full = AddImage(root, "SsrCardImage", Place::At({1920, 1080}));
    // Both pictures are wired alike, so a tap on either runs the same handler. They differ in
    // size: 560 by 800 for one, 1920 by 1080 for the other.
    for (Platform::UI::Image* image : {&card, &full}) {
        TakePresses(*image);
        auto& button = image->GetGameObject().AddComponent<Platform::UI::Button>();
        button.SetTargetGraphic(image);
        // The listener captures the panel by reference. That holds because the panel is a
        // component of root and the buttons sit on root's children, so they share one lifetime.
        button.OnClick().AddListener([&panel] { panel.OnClickCommonCardButton(); });
    }
    // This has to follow the pictures. The button covers x 720 to 920 and y 415 to 505, inside the
    // area of the 1920 by 1080 picture, which would otherwise be drawn over it and take its taps.
    ButtonParts close =
        AddButton(root, "Close", Place::At({200, 90}, {820, 460}), "閉じる", ButtonRole::Secondary);
    close.button->OnClick().AddListener([&panel] { panel.Close(); });
    panel.SetZoomParts({.cardImage = &card, .ssrCardImage = &full});
}

// A vertical scroll list on parent: the view with its content, rows stacked from the top.
Platform::UI::ScrollRect& AddList(GameObject& parent, const Place& place, float spacing,
                                  Platform::UI::VerticalLayoutGroup** layout = nullptr) {
    GameObject& view = AddPanel(parent, "List", place);
    auto& scroll = view.AddComponent<Platform::UI::ScrollRect>();
    GameObject& content = AddPanel(view, "Content", Place::Fill());
    auto& stack = content.AddComponent<Platform::UI::VerticalLayoutGroup>();
    stack.SetSpacing(spacing);
    stack.SetChildAlignment(Platform::UI::TextAnchor::UpperCenter);
    // With forced expansion, a few rows would be spread over the full height of the content.
    // Without it they stay packed from the top, the given spacing apart.
    stack.SetChildForceExpandHeight(false);
    stack.SetChildForceExpandWidth(false);
    // The rows keep their templates' sizes: they carry no preferred size of their own, and sized by
    // the group they would fold to nothing with their texts spilling about their top edge.
    stack.SetChildControlHeight(false);
    stack.SetChildControlWidth(false);
    scroll.SetContent(content.GetRectTransform());
    scroll.SetViewport(view.GetRectTransform());
    scroll.SetHorizontal(false);
    // The group is wanted by BuildStoryOpenDialog, which hands it to its dialog.
    // BuildCardSpecialEffectDialog leaves the argument null, and then nothing is written.
    if (layout) {
        *layout = &stack;
    }
    return scroll;
}

void BuildSpecialEffectRow(GameObject& root) {
    // Two rows fill the dialog's list.
    MakeRect(root, Place::At({860, 160}));
    AddImage(root, "Bg", Place::Fill(), {0.92f, 0.93f, 0.96f, 1});
    // The three texts are stacked from the row's centre: the name reaches up to y 79 and the time
    // limit down to -79, just inside the row's half height of 80.
    auto& name = Label(root, "Name", Place::At({820, 46}, {0, 56}), 30);
    // Two lines at full size; a longer description shrinks rather than losing a line.
    auto& text = Label(root, "Description", Place::At({820, 80}, {0, -4}), 24);
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(16);
    auto& limit = Label(root, "TimeLimit", Place::At({820, 34}, {0, -62}), 22, {0.8f, 0.2f, 0.2f, 1},
                        Platform::UI::TextAnchor::MiddleRight);
    root.AddComponent<Scene::Common::SpecialEffectUI>(
        Scene::Common::SpecialEffectUI::Parts{&name, &text, &limit});
}

void BuildCardSpecialEffectDialog(GameObject& root) {
    auto& dialog = root.AddComponent<DialogUI::CardSpecialEffectDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = MIDDLE, .withMessage = false});
    BindDialogFrame(dialog, frame);
    BindSingle(dialog, *frame.window, MIDDLE);
    // The height of 330 is two special effect rows of 160 plus one spacing of 10; a change to the
    // row's height or to the spacing belongs here as well.
    Platform::UI::ScrollRect& list = AddList(*frame.window, Place::At({900, 330}, {0, 15}), 10);
    // One row is built as a hidden pattern and parented to the window, outside the list's content,
    // so it takes up no place among the rows. SPECIAL_EFFECT_ROW must be registered when this
    // runs, since the returned pointer is used straight away.
    GameObject* base = Platform::Engine::Templates::Instantiate(SPECIAL_EFFECT_ROW, frame.window);
    base->SetName("RowBase");
    base->SetActive(false);
    dialog.SetListParts(
        {.specialEffectScroll = &list, .specialEffectBaceObj = base, .rowTemplate = SPECIAL_EFFECT_ROW});
}

void BuildCardFilterDialog(GameObject& root) {
    auto& dialog = root.AddComponent<DialogUI::CardFilterDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = LARGE, .withMessage = false});
    BindDialogFrame(dialog, frame);
    GameObject& window = *frame.window;
    // 320 + 40 = 360 puts the three buttons at x -360, 0 and 360, with 40 between neighbours.
    const float x = BUTTON.x + 40;
    const ButtonParts left = AddButton(window, "LeftButton", Place::At(BUTTON, {-x, ButtonRowY(LARGE)}), {},
                                       ButtonRole::Secondary);
    const ButtonParts center = AddButton(window, "CenterButton", Place::At(BUTTON, {0, ButtonRowY(LARGE)}),
                                         {}, ButtonRole::Secondary);
    const ButtonParts right = AddButton(window, "RightButton", Place::At(BUTTON, {x, ButtonRowY(LARGE)}));
    dialog.SetButtonParts({.leftButton = left.button,
                           .rightButton = right.button,
                           .centerButton = center.button,
                           .leftButtonText = left.label,
                           .rightButtonText = right.label,
                           .centerButtonText = center.label});

    // The caption's name is built from name before name is moved into the panel. In the other
    // order the caption would be named from a moved-from string. The caption covers x -660 to -460
    // and the panel -400 to 600.
    const auto row = [&window](std::string name, float y, const char* caption) -> GameObject& {
        Label(window, name + "Caption", Place::At({200, 60}, {-560, y}), 30).SetText(caption);
        return AddPanel(window, std::move(name), Place::At({1000, 90}, {100, y}));
    };
    // Four columns at x -375, -125, 125 and 375 take toggles of 220 with 30 between them. A fifth
    // would land at 625, outside the panel, which ends at 500.
    const auto place = [](int i) {
        return Place::At({220, 80}, {-375.0f + 250.0f * static_cast<float>(i), 0});
    };

    DialogUI::CardFilterDialog::FilterParts parts;
    GameObject& attributeRow = row("Attributes", 200, "属性");
    // The names stand in the order of the Attribute values 1 to 4, because the loop ties name i to
    // value i + 1. Inserting a name in the middle would shift the filter values of those after it.
    const char* attributeNames[] = {"ストライク", "テクニカル", "バイタル", "ブレイブ"};
    for (int i = 0; i < 4; ++i) {
        parts.attributeToggleList.push_back(
            {static_cast<Attribute>(i + 1),
             &AddToggle(attributeRow, "Attribute" + std::to_string(i + 1), place(i), attributeNames[i])});
    }
    GameObject& fighterRow = row("Fighters", 60, "ファイター");
    // The column is counted apart from the fighter's id: the id goes to the filter and into the
    // object's name and need not start at 0 or be without gaps, whereas place needs 0, 1, 2 and so
    // on.
    int k = 0;
    for (const FilterFighter& fighter : FILTER_FIGHTERS) {
        parts.fighterToggleList.push_back(
            {fighter.id,
             &AddToggle(fighterRow, "Fighter" + std::to_string(fighter.id), place(k++), fighter.name)});
    }
    GameObject& rarityRow = row("Rarities", -80, "レアリティ");
    // The same pairing as for the attributes: N is tied to Rarity value 1 and SSR to value 4.
    const char* rarityNames[] = {"N", "R", "SR", "SSR"};
    for (int i = 0; i < 4; ++i) {
        parts.rarityToggleList.push_back(
            {static_cast<Rarity>(i + 1),
             &AddToggle(rarityRow, "Rarity" + std::to_string(i + 1), place(i), rarityNames[i])});
    }
    // The covers take the taps of the rows they lie over.
    parts.attributeLcokFilter =
        &AddImage(attributeRow, "LockFilter", Place::Fill(), {0, 0, 0, 0.5f}).GetGameObject();
    // Like the attribute cover, this is added after the row's toggles, since being later is what
    // puts it on top of them.
    parts.rarityLcokFilter =
        &AddImage(rarityRow, "LockFilter", Place::Fill(), {0, 0, 0, 0.5f}).GetGameObject();
    // Both covers start hidden, which leaves their rows open to taps. They exist for the attribute
    // and rarity rows; the fighter row has none.
    parts.attributeLcokFilter->SetActive(false);
    parts.rarityLcokFilter->SetActive(false);
    dialog.SetFilterParts(std::move(parts));
}

void BuildCardSortDialog(GameObject& root) {
    auto& dialog = root.AddComponent<DialogUI::CardSortDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = MIDDLE, .withMessage = false});
    BindDialogFrame(dialog, frame);
    GameObject& window = *frame.window;
    // 160 + 40 = 200 puts the two buttons at x -200 and 200, which leaves 80 between their inner
    // edges.
    const float x = BUTTON.x / 2 + 40;
    const ButtonParts left = AddButton(window, "LeftButton", Place::At(BUTTON, {-x, ButtonRowY(MIDDLE)}), {},
                                       ButtonRole::Secondary);
    const ButtonParts right = AddButton(window, "RightButton", Place::At(BUTTON, {x, ButtonRowY(MIDDLE)}));
    dialog.SetButtonParts({.leftButton = left.button,
                           .rightButton = right.button,
                           .leftButtonText = left.label,
                           .rightButtonText = right.label});
    GameObject& keys = AddPanel(window, "Keys", Place::At({900, 260}, {0, 40}));
    // These toggles carry no value beside them, unlike the filter's pairs, so their order in the
    // list is what tells the sort keys apart. Reordering the captions changes which key a position
    // stands for.
    const char* captions[] = {"レアリティ", "レベル", "効果値", "入手順", "ファイター"};
    std::vector<ToggleButton*> toggles;
    for (int i = 0; i < 5; ++i) {
        // The remainder picks the column and i < 3 the line. The key with i = 4 has remainder 1,
        // so it lands at x 0 on the lower line at y -60; the lower line's third place stays empty.
        const float kx = -300.0f + 300.0f * static_cast<float>(i % 3);
        const float ky = i < 3 ? 60.0f : -60.0f;
        toggles.push_back(
            &AddToggle(keys, "Sort" + std::to_string(i), Place::At({260, 90}, {kx, ky}), captions[i]));
    }
    dialog.SetToggleButtonGroup(&keys.AddComponent<ToggleButtonGroup>(std::move(toggles)));
}

// The in and out states of a rank-up part: the window grows in and shrinks out.
Platform::Animation::AnimatorControllerData RankUpStates(const char* path, float inLength, float outLength) {
    using namespace Platform::Animation;
    // Makes one state with a single track that scales the child at path evenly on three axes from
    // one value to the other over the state's length, plus one transition to next.
    const auto scaled = [path](const char* name, float length, float from, float to, const char* next) {
        AnimatorStateData state;
        state.name = name;
        state.length = length;
        AnimationTrack track;
        track.path = path;
        track.property = TrackProperty::Scale;
        track.keys = {Keyframe{0, {from, from, from, 0}}, Keyframe{length, {to, to, to, 0}}};
        state.tracks.push_back(std::move(track));
        // The trigger follows from the target: a transition to "Out" waits for "out", any other
        // for "in". Wrapping "Out" in std::string makes this a comparison of text and not of
        // pointers. With no exit time set, the trigger alone moves the animator on.
        state.transitions.push_back(
            StateTransition{.to = next,
                            .trigger = std::string(next == std::string("Out") ? "out" : "in"),
                            .exitTime = std::nullopt});
        return state;
    };
    AnimatorControllerData data;
    // Idle has no track, so it leaves the part at the tiny scale its builder gave it until "in" is
    // triggered.
    AnimatorStateData idle;
    idle.name = "Idle";
    idle.transitions.push_back(
        StateTransition{.to = "In", .trigger = std::string("in"), .exitTime = std::nullopt});
    data.states.push_back(std::move(idle));
    // The starting scale of 0.0001 is too small to see without being exactly zero. The dialog
    // builders set the same value on the part, so the growth begins without a jump.
    data.states.push_back(scaled("In", inLength, 0.0001f, 1, "Out"));
    // Out leads back to In and not to Idle, so the part can be opened again with another "in".
    data.states.push_back(scaled("Out", outLength, 1, 0.0001f, "In"));
    return data;
}

void RegisterAnimators() {
    using Platform::Animation::AnimatorControllers;
    // Looking first makes this function repeatable: a controller already registered under the name
    // stays. The path given to RankUpStates is the name of a child below the object that carries
    // the Animator: "Window" under the player dialog's root, "Panel" under "Bg" and "Fighter"
    // under "Front". Renaming one of those children in its builder cuts it off from its animation.
    if (!AnimatorControllers::Find(PLAYER_RANK_UP_ANIMATOR)) {
        AnimatorControllers::Register(PLAYER_RANK_UP_ANIMATOR, RankUpStates("Window", 0.5f, 0.3f));
    }
    if (!AnimatorControllers::Find(FIGHTER_RANK_UP_BG_ANIMATOR)) {
        AnimatorControllers::Register(FIGHTER_RANK_UP_BG_ANIMATOR, RankUpStates("Panel", 0.6f, 0.3f));
    }
    if (!AnimatorControllers::Find(FIGHTER_RANK_UP_FRONT_ANIMATOR)) {
        AnimatorControllers::Register(FIGHTER_RANK_UP_FRONT_ANIMATOR, RankUpStates("Fighter", 0.4f, 0.2f));
    }
}

// Before and after of one value: caption, old value, arrow, new value.
std::pair<Platform::UI::Text*, Platform::UI::Text*> AddChange(GameObject& parent, const char* caption,
                                                              float y) {
    // The caption also serves as the prefix of the object names, so captions should differ within
    // one parent. From left to right the four texts cover x -360 to -160, -140 to 20, 20 to 80 and
    // 100 to 260.
    Label(parent, std::string(caption) + "Caption", Place::At({200, 60}, {-260, y}), 34, Color::White())
        .SetText(caption);
    auto& before = Label(parent, std::string(caption) + "Before", Place::At({160, 60}, {-60, y}), 36,
                         Color::White(), Platform::UI::TextAnchor::MiddleRight);
    Label(parent, std::string(caption) + "Arrow", Place::At({60, 60}, {50, y}), 36, Color::White(),
          Platform::UI::TextAnchor::MiddleCenter)
        .SetText("→");
    auto& after = Label(parent, std::string(caption) + "After", Place::At({160, 60}, {180, y}), 36,
                        {1, 0.85f, 0.2f, 1});
    // The old value comes first and the new one second; the structured bindings in both rank-up
    // dialogs rely on this order.
    return {&before, &after};
}

void BuildPlayerRankUpDialog(GameObject& root) {
    MakeRect(root);
    // Nothing behind the dialog can be touched while it waits for its button.
    TakePresses(AddImage(root, "Bg", Place::Fill(), {0, 0, 0, 0.7f}));
    GameObject& window =
        AddImage(root, "Window", Place::At({900, 520}), {0.12f, 0.16f, 0.3f, 1}).GetGameObject();
    // The window starts at the first key of the In state, so it is not seen before the animation
    // runs, while the dim behind it is there from the start.
    window.GetTransform().SetLocalScale({0.0001f, 0.0001f, 0.0001f});
    Label(window, "Title", Place::At({800, 80}, {0, 190}), 48, {1, 0.85f, 0.2f, 1},
          Platform::UI::TextAnchor::MiddleCenter)
        .SetText("ランクアップ！");
    const auto [beforeRank, afterRank] = AddChange(window, "ランク", 70);
    const auto [beforeTp, afterTp] = AddChange(window, "最大TP", -30);
    // A button the player sees, in the window: the dialog waits for it.
    ButtonParts button = AddButton(window, "Button", Place::At(BUTTON, {0, -170}), "ＯＫ");
    auto& animator = root.AddComponent<Platform::Animation::Animator>();
    animator.SetController(PLAYER_RANK_UP_ANIMATOR);
    // These parts are given by position. The four texts have the same type, so a swapped pair
    // would still compile and show the old value in the place of the new one.
    auto& dialog =
        root.AddComponent<Scene::Dialog::PlayerRankUpDialog>(Scene::Dialog::PlayerRankUpDialog::Parts{
            &animator, beforeRank, afterRank, beforeTp, afterTp, button.button});
    // The button begins switched off, so a tap while the window is still tiny or growing does not
    // count. The dialog has the pointer it needs to switch it on. The fighter dialog follows the
    // same pattern.
    button.button->SetInteractable(false);
    button.button->OnClick().AddListener([&dialog] { dialog.OnClickButton(); });
}

void BuildFighterRankUpDialog(GameObject& root) {
    MakeRect(root);
    // The dialog is split into two branches, each with an Animator of its own, so the panel and
    // the fighter's picture move at their own pace: 0.6 and 0.4 on the way in, 0.3 and 0.2 on the
    // way out.
    GameObject& bg = AddPanel(root, "Bg", Place::Fill());
    AddImage(bg, "Dim", Place::Fill(), {0, 0, 0, 0.7f});
    GameObject& panel =
        AddImage(bg, "Panel", Place::At({1100, 620}, {200, 0}), {0.3f, 0.12f, 0.16f, 1}).GetGameObject();
    panel.GetTransform().SetLocalScale({0.0001f, 0.0001f, 0.0001f});
    Label(panel, "Title", Place::At({800, 80}, {100, 200}), 48, {1, 0.85f, 0.2f, 1},
          Platform::UI::TextAnchor::MiddleCenter)
        .SetText("ファイターランクアップ！");
    const auto [beforeRank, afterRank] = AddChange(panel, "ランク", 100);
    const auto [beforeHp, afterHp] = AddChange(panel, "HP", 20);
    const auto [beforeAtk, afterAtk] = AddChange(panel, "攻撃", -60);
    const auto [beforeAgi, afterAgi] = AddChange(panel, "素早さ", -140);
    // Clear of the last row of values, which the button stood against.
    ButtonParts button = AddButton(panel, "Button", Place::At(BUTTON, {100, -245}), "ＯＫ");
    auto& bgAnimator = bg.AddComponent<Platform::Animation::Animator>();
    bgAnimator.SetController(FIGHTER_RANK_UP_BG_ANIMATOR);

    GameObject& front = AddPanel(root, "Front", Place::Fill());
    // The picture covers x -860 to -260 and the panel begins at -350, so they overlap by 90.
    // "Front" is added after "Bg", which puts the fighter before the panel.
    Platform::UI::Image& fighter =
        AddImage(front, "Fighter", Place::At({600, 900}, {-560, 0}), Color::White());
    fighter.GetTransform().SetLocalScale({0.0001f, 0.0001f, 0.0001f});
    auto& frontAnimator = front.AddComponent<Platform::Animation::Animator>();
    frontAnimator.SetController(FIGHTER_RANK_UP_FRONT_ANIMATOR);
    // An empty, inactive panel that fills the dialog's particleObject. As the last child of the
    // root it would be drawn over both branches.
    GameObject& particle = AddPanel(root, "Particle", Place::Fill());
    particle.SetActive(false);

    auto& dialog = root.AddComponent<Scene::Dialog::FighterRankUpDialog>(
        Scene::Dialog::FighterRankUpDialog::Parts{.animatorBg = &bgAnimator,
                                                  .animatorFront = &frontAnimator,
                                                  .beforeRank = beforeRank,
                                                  .afterRank = afterRank,
                                                  .beforeHp = beforeHp,
                                                  .afterHp = afterHp,
                                                  .beforeAttack = beforeAtk,
                                                  .afterAttack = afterAtk,
                                                  .beforeSpeed = beforeAgi,
                                                  .afterSpeed = afterAgi,
                                                  .fighterImage = &fighter,
                                                  .button = button.button,
                                                  .particleObject = &particle});
    button.button->SetInteractable(false);
    button.button->OnClick().AddListener([&dialog] { dialog.OnClickButton(); });
}

void BuildAcquisitionItem(GameObject& root) {
    MakeRect(root, Place::At(REWARD_ITEM));
    Platform::UI::Image& icon = AddImage(root, "Icon", Place::At({180, 180}, {0, 25}), Color::White());
    // The row sets the count's place from the centre (it moves aside for a bonus), but the list
    // hangs its rows from their top left: the count hangs from a holder that keeps the centre.
    GameObject& numRoot = AddPanel(root, "NumRoot", Place::Fill());
    auto& num = Label(numRoot, "Num", Place::At({200, 52}, {0, -95}), 35, Color::White(),
                      Platform::UI::TextAnchor::MiddleCenter);
    // The bonus mark covers x 45 to 105 beside the count and starts hidden, so a plain reward
    // shows its count alone.
    GameObject& bonus =
        AddImage(root, "Bonus", Place::At({60, 40}, {75, -95}), {0.95f, 0.6f, 0.1f, 1}).GetGameObject();
    bonus.SetActive(false);
    root.AddComponent<::VRDA::UI::Component::Scroll::ItemRecyclingUpDataOutsideComponent>();
    root.AddComponent<Scene::Common::AcquisitionItem>(
        Scene::Common::AcquisitionItem::Parts{&icon, &num, &bonus});
}

void BuildResultItemAcquisitionDialog(GameObject& root) {
    auto& dialog = root.AddComponent<Scene::Dialog::ResultItemAcquisitionDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = LARGE, .withMessage = false});
    BindDialogFrame(dialog, frame);
    dialog.SetTitle("獲得アイテム");
    GameObject& window = *frame.window;
    // The rewards' counts are white, so the window is painted dark. The image is used without a
    // check, which relies on the frame's window carrying one.
    window.GetComponent<Platform::UI::Image>()->SetColor({0.1f, 0.12f, 0.2f, 1});
    // The content hangs from the view's top left and the view masks it, so the rows stay inside.
    const ScrollList view = AddScrollList(window, "List", Place::At(REWARD_LIST, {0, 20}));
    // The row as laid out sits beside the list: the list takes everything under its content as its own.
    GameObject* base = Platform::Engine::Templates::Instantiate(ACQUISITION_ITEM, &window);
    base->SetName("ItemBase");
    base->SetActive(false);
    // A full line of rewards centred across the view.
    const float across = REWARD_ITEMS_IN_LINE * REWARD_ITEM.x + (REWARD_ITEMS_IN_LINE - 1) * REWARD_SPACING.x;
    // For a line of five, say, across is 5 x 200 + 4 x 30 = 1120 and each side gets (1200 - 1120)
    // / 2 = 40. Six would need 1350 and turn the padding negative, so widen REWARD_LIST before
    // raising the number per line that far.
    const float side = (REWARD_LIST.x - across) / 2;
    // Mind the two counts: lineCount takes the number of items across a line, the same one the
    // padding was computed from, and instantateItemInOneLine takes the number of lines. The
    // prototype and the template name refer to the same kind of row and have to stay a pair.
    auto& list = view.view->AddComponent<::VRDA::UI::Component::Scroll::ItemRecyclingScroll>(
        ::VRDA::UI::Component::Scroll::ItemRecyclingScroll::Settings{
            .scrollRect = view.scroll,
            .padding = {.left = side, .right = side, .top = 10, .bottom = 10},
            .spacing = REWARD_SPACING,
            .itemPrototype = base->GetRectTransform(),
            .itemTemplate = ACQUISITION_ITEM,
            .instantateItemInOneLine = REWARD_LINE_COUNT,
            .lineCount = REWARD_ITEMS_IN_LINE,
            .direction = ::VRDA::UI::Component::Scroll::ItemRecyclingScroll::Direction::Vertical});
    auto& note = Label(window, "Note", Place::At({1200, 50}, {0, -290}), 26, {1, 0.8f, 0.3f, 1},
                       Platform::UI::TextAnchor::MiddleCenter);
    note.SetText("所持上限を超えたアイテム、カードはプレゼントボックスに送付されます。");
    // The note is hidden as a whole object, and the dialog is given that object, not the text, to
    // show it with.
    note.GetGameObject().SetActive(false);
    // The dialog's own prompt lies on its window, under the note: on the dim at the place of the
    // result screens' own prompt, which blinks on beneath the dim a moment after the tap, it read as
    // that one shining through the dim.
    Platform::UI::Image& prompt =
        AddImage(window, "TapScreen", Place::At({440, 62}, {0, -LARGE.y / 2 + 45}), {1, 1, 1, 0});
    // The image is fully transparent, so the words are what is seen. Its centre is at y -400 + 45
    // = -355, so it covers -386 to -324, under the note's lower edge at -315 and inside the
    // window's at -400.
    AddWordsOn(prompt, "TAP SCREEN", {.fontSize = 40, .color = {0.1f, 0.1f, 0.2f, 1}});
    // This is added last and fills the root, so a tap on the window or beside it reaches
    // OnCloseButton.
    ButtonParts close = AddTapArea(root, "CloseArea", Place::Fill());
    close.button->OnClick().AddListener([&dialog] { dialog.OnCloseButton(); });
    dialog.SetListParts({.baseItem = base,
                         .rowTemplate = ACQUISITION_ITEM,
                         .itemScroll = &list,
                         .noteObj = &note.GetGameObject(),
                         .tapScreenImage = &prompt});
}

void BuildStoryOpenRow(GameObject& root) {
    MakeRect(root, Place::At({800, 60}));
    // The list's column gives each row the height it states.
    auto& element = root.AddComponent<Platform::UI::LayoutElement>();
    element.SetPreferredWidth(800);
    element.SetPreferredHeight(60);
    Label(root, "Text", Place::Fill(), 32, Color::Black(), Platform::UI::TextAnchor::MiddleCenter);
}

void BuildStoryOpenDialog(GameObject& root) {
    auto& dialog = root.AddComponent<Scene::Common::StoryOpenDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = MIDDLE, .withMessage = false});
    BindDialogFrame(dialog, frame);
    BindSingle(dialog, *frame.window, MIDDLE);
    Platform::UI::VerticalLayoutGroup* layout = nullptr;
    // Four rows of 60 with a spacing of 8 take 264 of the 330. A fifth brings them to 332, just
    // more than the view shows at once.
    Platform::UI::ScrollRect& list = AddList(*frame.window, Place::At({860, 330}, {0, 15}), 8, &layout);
    // As in the special effect dialog, one hidden row under the window serves as the pattern, and
    // its template must be registered before this builder runs.
    GameObject* base = Platform::Engine::Templates::Instantiate(STORY_OPEN_ROW, frame.window);
    base->SetName("RowBase");
    base->SetActive(false);
    dialog.SetListParts({.scrollRect = &list,
                         .verticalLayoutGroup = layout,
                         .storyTextBase = base,
                         .rowTemplate = STORY_OPEN_ROW});
}

// The picture and the texts hang under "Enable", and "Disable" is a bare plate beside it.
// Switching "Enable" off therefore takes the fighter's details away with it, and a detail added to
// the row itself would stay visible in both states.
Scene::Common::Rival& AddRivalRow(GameObject& parent, int i) {
    // Row i is centred at y 200 - 180 i, so the rows are 10 apart: 200, 20 and -160 for the first
    // three. The third ends at -245, 5 above the top edge of the dialog's button.
    GameObject& row = AddPanel(parent, "Rival" + std::to_string(i),
                               Place::At({1300, 170}, {0, 200 - 180.0f * static_cast<float>(i)}));
    GameObject& enable = AddImage(row, "Enable", Place::Fill(), {0.92f, 0.93f, 0.96f, 1}).GetGameObject();
    GameObject& disable = AddImage(row, "Disable", Place::Fill(), {0.6f, 0.6f, 0.62f, 1}).GetGameObject();
    disable.SetActive(false);
    // The fighter's upright picture in its own shape, clear of the rank's caption to its right.
    Platform::UI::Image& chara = AddImage(enable, "Chara", Place::At({110, 150}, {-570, 0}), Color::White());
    // The dark filter over the picture is not among the parts passed below. Its name, taken from
    // Rival itself, is the link between the two, so it must not be replaced by a literal.
    AddImage(chara.GetGameObject(), Scene::Common::Rival::FILTER_NAME, Place::Fill(), {0, 0, 0, 0.6f})
        .GetGameObject()
        .SetActive(false);
    auto& name = Label(enable, "Name", Place::At({420, 50}, {-220, 45}), 32);
    // The caption is 120 wide and the value 140, set 130 to its right, so the value's box begins
    // where the caption's ends. For the rank at x -420, the pair covers -480 to -220, and the HP
    // caption starts at -200.
    const auto stat = [&enable](const char* caption, float x, float y) -> Platform::UI::Text& {
        Label(enable, std::string(caption) + "Caption", Place::At({120, 40}, {x, y}), 24, Color::Gray())
            .SetText(caption);
        // A value's box holds a line of its face, or the value draws nothing.
        return Label(enable, caption, Place::At({140, 42}, {x + 130, y}), 28);
    };
    auto& rank = stat("ランク", -420, -30);
    auto& hp = stat("HP", -140, -30);
    auto& atk = stat("攻撃", 140, -30);
    auto& agi = stat("素早さ", 140, 45);
    auto& range = stat("範囲", 400, 45);
    return row.AddComponent<Scene::Common::Rival>(Scene::Common::Rival::Parts{.charaImage = &chara,
                                                                              .characterNameText = &name,
                                                                              .rankText = &rank,
                                                                              .hpText = &hp,
                                                                              .powerText = &atk,
                                                                              .speedText = &agi,
                                                                              .techniqueRangeText = &range,
                                                                              .enableObj = &enable,
                                                                              .disableObj = &disable});
}

void BuildRivalDetailDialog(GameObject& root) {
    auto& dialog = root.AddComponent<DialogUI::RivalDetailDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = LARGE, .withMessage = false});
    BindDialogFrame(dialog, frame);
    BindSingle(dialog, *frame.window, LARGE);
    std::vector<Scene::Common::Rival*> rows;
    for (int i = 0; i < RIVAL_ROW_COUNT; ++i) {
        // The list keeps the rows from top to bottom, so an index into it is also the row's
        // position on screen.
        rows.push_back(&AddRivalRow(*frame.window, i));
    }
    dialog.SetRivalUiList(std::move(rows));
}

void BuildHPGauge(GameObject& root) {
    MakeRect(root, Place::At({600, 50}));
    AddImage(root, "Back", Place::Fill(), {0.15f, 0.15f, 0.18f, 1});
    GameObject& area = AddPanel(root, "FillArea", Place::Fill());
    GameObject* fillObject = GameObject::CreateUI("Fill", &area);
    MakeRect(*fillObject);
    // The fill uses HPGaugeImage and not a plain image, because the gauge component expects that
    // type for its gaugeImage.
    auto& fill = fillObject->AddComponent<Scene::Common::Battle::HPGaugeImage>();
    fill.SetColor({0.2f, 0.85f, 0.35f, 1});
    // This is added after the fill, so the light marker is drawn over the bar. It is placed at the
    // centre here, and the gauge receives it to move it.
    Platform::UI::Image& top = AddImage(area, "Top", Place::At({14, 50}), {1, 1, 0.7f, 1});
    auto& slider = root.AddComponent<Platform::UI::Slider>();
    // The slider serves to size the bar and takes no input, so a player cannot drag the HP.
    slider.SetInteractable(false);
    // The fill rectangle is set before the value, so the slider already has something to stretch
    // when it is set to 1, a full bar. Setting it without notifying keeps listeners from taking
    // this first value for a change.
    slider.SetFillRect(fillObject->GetRectTransform());
    slider.SetValueWithoutNotify(1);
    root.AddComponent<Scene::Common::Battle::HPGauge>(
        Scene::Common::Battle::HPGauge::Parts{.gaugeImage = &fill, .topImage = &top, .slider = &slider});
}

void Register(const char* name, Platform::Engine::TemplateBuilder builder) {
    Platform::Engine::Templates::Register(name, std::move(builder));
}

}  // namespace

void RegisterCardLayouts() {
    // The dialog frames and the rank-up dialogs look up their animations by name, so the
    // controllers are registered ahead of the templates that use them.
    RegisterDialogAnimator();
    RegisterAnimators();
    Register(FULL_CARD_ICON, BuildFullCardIcon);
    Register(SIMPLE_CARD_ICON, BuildSimpleCardIcon);
    Register(STRENGTHEN_CARD_ICON, BuildStrengthenCardIcon);
    Register(FIGHT_EDIT_CARD_ICON, BuildFightEditCardIcon);
    Register(CARD_DETAIL_DIALOG, BuildCardDetailDialog);
    Register(CARD_ZOOM_PANEL, BuildCardZoomPanel);
    // Rows are instantiated inside their dialogs' builders. What counts is that the row is known
    // when the dialog is first made, so a row template must not be dropped from this list while
    // its dialog stays.
    Register(SPECIAL_EFFECT_ROW, BuildSpecialEffectRow);
    Register(CARD_SPECIAL_EFFECT_DIALOG, BuildCardSpecialEffectDialog);
    Register(CARD_FILTER_DIALOG, BuildCardFilterDialog);
    Register(CARD_SORT_DIALOG, BuildCardSortDialog);
    Register(PLAYER_RANK_UP_DIALOG, BuildPlayerRankUpDialog);
    Register(FIGHTER_RANK_UP_DIALOG, BuildFighterRankUpDialog);
    Register(ACQUISITION_ITEM, BuildAcquisitionItem);
    Register(RESULT_ITEM_ACQUISITION_DIALOG, BuildResultItemAcquisitionDialog);
    Register(STORY_OPEN_ROW, BuildStoryOpenRow);
    Register(STORY_OPEN_DIALOG, BuildStoryOpenDialog);
    Register(RIVAL_DETAIL_DIALOG, BuildRivalDetailDialog);
    Register(HP_GAUGE, BuildHPGauge);
    // The card screens are registered from here too, so one call to this function covers them
    // along with the shared templates.
    RegisterCardScreenLayouts();
}

}  // namespace VRDA::UI::Layout::Card
