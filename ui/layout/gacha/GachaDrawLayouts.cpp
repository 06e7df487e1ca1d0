/*
 * Builds the draw presentation and its result screen in code: animator data, object trees and the
 * wiring between them. Registration puts the animator controllers and two scene templates under
 * names, and loading a scene by name instantiates its template, which runs the matching builder. A
 * builder makes the canvas and panel, hangs parts under left, center and right roots, connects
 * each button's click to a panel method, and finally hands the panel to a scene manager.
 * Animations depend on shared names: track paths must match the child objects the builders create,
 * and triggers and state names come from the effect panel's constants. Parts that wait for their
 * turn are built inactive.
 */
#include "ui/layout/gacha/GachaDrawLayouts.h"

#include <optional>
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
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/layout/shop/ShopLayouts.h"
#include "ui/scene/common/dialog/CardDetailDialog.h"
#include "ui/scene/gacha/gac002/SceneManager.h"
#include "ui/scene/gacha/gac002/ui/CardAnimation.h"
#include "ui/scene/gacha/gac002/ui/CharacterEnterAnimation.h"
#include "ui/scene/gacha/gac002/ui/GachaEffectAnimation.h"
#include "ui/scene/gacha/gac002/ui/GachaEffectUIPanel.h"
#include "ui/scene/gacha/gac003/SceneManager.h"
#include "ui/scene/gacha/gac003/ui/GachaResultUIPanel.h"
#include "ui/shell/project/CrystalConsumConfirmDialog.h"
#include "ui/shell/scene/common/ItemUseConfirmDialog.h"
#include "ui/shell/scene/common/dialog/ItemDialog.h"

namespace VRDA::UI::Layout::Gacha {
namespace {

using Platform::Animation::AnimationTrack;
using Platform::Animation::AnimatorControllerData;
using Platform::Animation::AnimatorControllers;
using Platform::Animation::AnimatorStateData;
using Platform::Animation::Keyframe;
using Platform::Animation::StateEvent;
using Platform::Animation::StateTransition;
using Platform::Animation::TrackProperty;
using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
using Platform::UI::TextAnchor;
namespace EffectUI = Scene::Gacha::GAC002::UI;
namespace ResultUI = Scene::Gacha::GAC003::UI;
using SE = EffectUI::GachaEffectSe;
using Panel = EffectUI::GachaEffectUIPanel;

// Five cards and four gaps make a row 5 * 200 + 4 * 40 = 1160 wide. BuildCardSlot derives each
// slot's place from these values, so a change here moves the whole grid.
constexpr Vector2 CARD{200, 280};
constexpr float CARD_SPACING = 40;
constexpr int CARD_COLUMNS = 5;
constexpr Vector2 SKIP_BUTTON{220, 90};
constexpr Vector2 RESULT_TILE{200, 200};
constexpr Vector2 RESULT_BUTTON{300, 110};

const Color NIGHT{0.07f, 0.05f, 0.16f, 1};
// Used for a slot's back and also as the first colour of its face, so a slot looks the same on
// both sides until the card gets its picture.
const Color CARD_BACK{0.20f, 0.18f, 0.45f, 1};
const Color R_CARD{0.72f, 0.50f, 0.30f, 1};
const Color SR_CARD{0.78f, 0.80f, 0.86f, 1};
const Color SSR_CARD{0.96f, 0.80f, 0.25f, 1};
const Color RESULT_BG{0.16f, 0.12f, 0.26f, 1};
const Color WARNING{0.95f, 0.35f, 0.20f, 1};

// ---- the animator data ----

AnimationTrack Track(std::string path, TrackProperty property, std::vector<Keyframe> keys) {
    // An empty path animates the object that carries the animator, and a name such as "Door" or
    // "Back" picks a child, so renaming a child in a builder means renaming it in its track. Key
    // times count in the same unit as the state's length: a state of length 1.2 has its last key
    // at 1.2.
    AnimationTrack track;
    track.path = std::move(path);
    track.property = property;
    track.keys = std::move(keys);
    return track;
}

// With no exit time set, the transition waits for its trigger alone and can cut a state short,
// which lets a tap interrupt an entrance that is still playing.
StateTransition On(std::string trigger, std::string to) {
    return StateTransition{.to = std::move(to), .trigger = std::move(trigger), .exitTime = std::nullopt};
}

// The counterpart of On: no trigger, and an exit time of 1, which is one full play of the state as
// a fraction and not a time in seconds.
StateTransition AtEnd(std::string to) {
    return StateTransition{.to = std::move(to), .trigger = std::nullopt, .exitTime = 1.0f};
}

StateEvent Event(float at, std::string function, int argument = 0) {
    StateEvent event;
    event.normalizedTime = at;
    event.function = std::move(function);
    event.intArgument = argument;
    return event;
}

AnimatorStateData State(std::string name, float length, bool loop = false) {
    AnimatorStateData state;
    state.name = std::move(name);
    state.length = length;
    state.loop = loop;
    return state;
}

// The first data registered under a name stays; later calls with that name change nothing. This
// matters because RegisterEffectAnimators runs both at registration and whenever the effect scene
// is built.
void RegisterOnce(const char* name, std::vector<AnimatorStateData> states) {
    if (AnimatorControllers::Find(name)) {
        return;
    }
    AnimatorControllerData data;
    data.states = std::move(states);
    AnimatorControllers::Register(name, std::move(data));
}

// Three states: Idle, the looping door and the exit. Idle also accepts the out trigger, so the
// exit can start even if the looping state was not entered.
void RegisterIntroAnimator() {
    AnimatorStateData idle = State("Idle", 1);
    idle.transitions = {On(Panel::IN_TRIGGER_NAME, "e_gacha_intro_in"),
                        On(Panel::OUT_TRIGGER_NAME, Panel::INTRO_OUT_ANIMATION_NAME)};
    // The door breathes until it is tapped.
    AnimatorStateData in = State("e_gacha_intro_in", 1.2f, true);
    // The first and last keys are equal, so the loop restarts without a jump; the peak of 1.06
    // comes halfway, at 0.6 of 1.2.
    in.tracks = {
        Track("Door", TrackProperty::Scale,
              {Keyframe{0, {1, 1, 1}}, Keyframe{0.6f, {1.06f, 1.06f, 1}}, Keyframe{1.2f, {1, 1, 1}}})};
    in.transitions = {On(Panel::OUT_TRIGGER_NAME, Panel::INTRO_OUT_ANIMATION_NAME)};
    AnimatorStateData out = State(Panel::INTRO_OUT_ANIMATION_NAME, 0.5f);
    // The door swells to two and a half times its size while the track with the empty path fades
    // the whole intro, so the frame and the text go with it.
    out.tracks = {
        Track("Door", TrackProperty::Scale, {Keyframe{0, {1, 1, 1}}, Keyframe{0.5f, {2.5f, 2.5f, 1}}}),
        Track("", TrackProperty::Alpha, {Keyframe{0, {1}}, Keyframe{0.5f, {0}}})};
    // The finish event fires at the very end of the exit. No transition leaves this state, so the
    // intro rests there fully faded instead of returning to Idle.
    out.events = {Event(1, EffectUI::GachaEffectAnimation::FINISH_ANIME_EVENT)};
    RegisterOnce(GACHA_INTRO_ANIMATOR, {std::move(idle), std::move(in), std::move(out)});
}

// A slot goes from Idle to a short growth, then loops in the wait state until the out trigger
// turns it over. As with the intro, the last state has no way back.
void RegisterCardAnimator() {
    AnimatorStateData idle = State("Idle", 1);
    idle.transitions = {On(Panel::IN_TRIGGER_NAME, "e_gacha_card_in")};
    AnimatorStateData in = State("e_gacha_card_in", 0.25f);
    // Growth starts from zero width and height; the third component stays at 1 because the card is
    // flat.
    in.tracks = {Track("", TrackProperty::Scale, {Keyframe{0, {0, 0, 1}}, Keyframe{0.25f, {1, 1, 1}}})};
    // The out trigger is accepted during the growth too, so a quick tap turns the card without
    // passing through the wait state. Left alone, the card reaches the wait state after 0.25.
    in.transitions = {On(Panel::OUT_TRIGGER_NAME, Panel::CARD_OUT_ANIMATION_NAME),
                      AtEnd("e_gacha_card_wait")};
    AnimatorStateData wait = State("e_gacha_card_wait", 1, true);
    wait.transitions = {On(Panel::OUT_TRIGGER_NAME, Panel::CARD_OUT_ANIMATION_NAME)};
    // Half a turn shows the back edge on, then the face comes round.
    AnimatorStateData out = State(Panel::CARD_OUT_ANIMATION_NAME, 0.4f);
    // The width shrinks to 0 at 0.2 and opens again by 0.4, with a slight stretch in height at the
    // turn. The back keeps full alpha up to 0.19 and is gone at 0.2, so the swap falls where the
    // card is almost edge on. Without the key at 0.19 the back would fade through the whole first
    // half and the face would show too early.
    out.tracks = {
        Track("", TrackProperty::Scale,
              {Keyframe{0, {1, 1, 1}}, Keyframe{0.2f, {0, 1.05f, 1}}, Keyframe{0.4f, {1, 1, 1}}}),
        Track("Back", TrackProperty::Alpha, {Keyframe{0, {1}}, Keyframe{0.19f, {1}}, Keyframe{0.2f, {0}}})};
    out.events = {Event(1, EffectUI::GachaEffectAnimation::FINISH_ANIME_EVENT)};
    RegisterOnce(GACHA_CARD_ANIMATOR, {std::move(idle), std::move(in), std::move(wait), std::move(out)});
}

// White fades in over 0.3, stays in the last pose until the out trigger, and fades out over
// another 0.3.
void RegisterWhiteOutAnimator() {
    AnimatorStateData idle = State("Idle", 1);
    // The single key holds the white at alpha 0 while idle, so the active object doesn't cover the
    // cards below it.
    idle.tracks = {Track("", TrackProperty::Alpha, {Keyframe{0, {0}}})};
    idle.transitions = {On(Panel::IN_TRIGGER_NAME, "WhiteIn"),
                        On(Panel::OUT_TRIGGER_NAME, Panel::WHITE_OUT_STATE_ANIMATION_NAME)};
    AnimatorStateData in = State("WhiteIn", 0.3f);
    in.tracks = {Track("", TrackProperty::Alpha, {Keyframe{0, {0}}, Keyframe{0.3f, {1}}})};
    in.transitions = {On(Panel::OUT_TRIGGER_NAME, Panel::WHITE_OUT_STATE_ANIMATION_NAME)};
    AnimatorStateData out = State(Panel::WHITE_OUT_STATE_ANIMATION_NAME, 0.3f);
    out.tracks = {Track("", TrackProperty::Alpha, {Keyframe{0, {1}}, Keyframe{0.3f, {0}}})};
    out.events = {Event(1, EffectUI::GachaEffectAnimation::FINISH_ANIME_EVENT)};
    // Going back to Idle makes the same object ready for another fade, which the intro and card
    // controllers don't offer.
    out.transitions = {AtEnd("Idle")};
    RegisterOnce(GACHA_WHITE_OUT_ANIMATOR, {std::move(idle), std::move(in), std::move(out)});
}

// One rarity's entry: the character slides in with its sounds (and its line for SR and SSR), stays
// until tapped, and fades out.
void RegisterEntryAnimator(const char* name, const std::string& rarity, float length,
                           std::vector<StateEvent> events) {
    // The three names differ by rarity: "sr" gives e_gacha_sr_in, e_gacha_sr_wait and
    // e_gacha_sr_out. Transitions refer to states by these strings, so the state and the
    // transition share one variable.
    const std::string inName = "e_gacha_" + rarity + "_in";
    const std::string waitName = "e_gacha_" + rarity + "_wait";
    const std::string outName = "e_gacha_" + rarity + "_out";
    AnimatorStateData idle = State("Idle", 1);
    idle.transitions = {On(Panel::IN_TRIGGER_NAME, inName)};
    AnimatorStateData in = State(inName, length);
    // The fade always takes 0.3, but the slide scales with the length: it ends at 0.6 for length
    // 1.0, at 0.9 for 1.5 and at 1.2 for 2.0. An entry length under 0.3 would leave the fade
    // unfinished.
    in.tracks = {Track("", TrackProperty::Alpha, {Keyframe{0, {0}}, Keyframe{0.3f, {1}}}),
                 Track("Character", TrackProperty::Position,
                       {Keyframe{0, {500, 0, 0}}, Keyframe{length * 0.6f, {0, 0, 0}}})};
    // The events belong to the entrance state, so neither the wait loop nor the exit repeats the
    // sounds or the voice.
    in.events = std::move(events);
    // A tap during the slide goes directly to the exit; otherwise the end of the slide leads to
    // the wait state.
    in.transitions = {On(Panel::OUT_TRIGGER_NAME, outName), AtEnd(waitName)};
    AnimatorStateData wait = State(waitName, 1, true);
    // Keeps the entry fully visible for as long as the loop runs.
    wait.tracks = {Track("", TrackProperty::Alpha, {Keyframe{0, {1}}})};
    wait.transitions = {On(Panel::OUT_TRIGGER_NAME, outName)};
    AnimatorStateData out = State(outName, 0.4f);
    out.tracks = {Track("", TrackProperty::Alpha, {Keyframe{0, {1}}, Keyframe{0.4f, {0}}})};
    out.events = {Event(1, EffectUI::GachaEffectAnimation::FINISH_ANIME_EVENT)};
    // The same entry shows the next card of its rarity.
    out.transitions = {AtEnd("Idle")};
    RegisterOnce(name, {std::move(idle), std::move(in), std::move(wait), std::move(out)});
}

// Registers the six controllers the presentation uses. Repeated calls are harmless, as
// RegisterOnce passes over names it already finds.
void RegisterEffectAnimators() {
    using Entry = EffectUI::CharacterEnterAnimation;
    // The sound travels as the event's integer argument, so the enum value is cast here; the
    // receiver has to read the same enum back from that number.
    const auto se = [](float at, SE value) {
        return Event(at, Entry::PLAY_SE_EVENT, static_cast<int>(value));
    };
    RegisterIntroAnimator();
    RegisterCardAnimator();
    RegisterWhiteOutAnimator();
    // The R entry has a single sound at 0.2 and no voice event.
    RegisterEntryAnimator(GACHA_R_ENTRY_ANIMATOR, "r", 1.0f, {se(0.2f, SE::CharacterEnter_R)});
    // At length 1.5 the voice event at 0.6 fires at 0.9, the moment the slide reaches its place.
    // The fractions move with the length, so changing it keeps this match.
    RegisterEntryAnimator(GACHA_SR_ENTRY_ANIMATOR, "sr", 1.5f,
                          {se(0.1f, SE::SerifEnter_SR), se(0.3f, SE::Light_SR),
                           se(0.5f, SE::CharacterEnter_SR), Event(0.6f, Entry::PLAY_VOICE_EVENT)});
    // At length 2.0 the slide ends at 1.2, the character sound follows at 0.7 * 2.0 = 1.4 and the
    // voice at 1.5.
    RegisterEntryAnimator(GACHA_SSR_ENTRY_ANIMATOR, "ssr", 2.0f,
                          {se(0.1f, SE::SerifEnter_SSR), se(0.25f, SE::SignEnter_SSR),
                           se(0.4f, SE::Light_SSR), se(0.55f, SE::CharacterSlide_SSR),
                           se(0.7f, SE::CharacterEnter_SSR), Event(0.75f, Entry::PLAY_VOICE_EVENT)});
}

// ---- the presentation ----

Platform::Animation::Animator& Animate(GameObject& object, const char* controller) {
    // The animator becomes a component of the object, which owns it; callers keep a plain pointer.
    // The controller is named and not passed, so its data should be registered before this runs.
    auto& animator = object.AddComponent<Platform::Animation::Animator>();
    animator.SetController(controller);
    return animator;
}

// "Door" has to keep its name, as the intro's scale tracks look it up. Frame and text are children
// of the door and therefore grow with it, while the canvas group on the root lets everything fade
// together.
EffectUI::GachaEffectAnimation& BuildIntro(GameObject& parent) {
    GameObject& intro = AddPanel(parent, "Intro");
    intro.AddComponent<Platform::UI::CanvasGroup>();
    GameObject& door =
        AddImage(intro, "Door", Place::At({760, 760}), {0.35f, 0.22f, 0.60f, 1}).GetGameObject();
    AddImage(door, "Frame", Place::At({680, 680}), {0.55f, 0.40f, 0.85f, 1});
    AddText(door, "Text", Place::At({680, 120}, {0, -260}), "TAP", {.fontSize = 64, .color = Color::White()});
    auto& animation = intro.AddComponent<EffectUI::GachaEffectAnimation>();
    animation.SetAnimator(&Animate(intro, GACHA_INTRO_ANIMATOR));
    return animation;
}

// Places one slot of the grid from its index, counted from 0 and filled row by row. The object's
// name counts from 1.
EffectUI::CardAnimation& BuildCardSlot(GameObject& parent, int index) {
    const int row = index / CARD_COLUMNS;
    const int column = index % CARD_COLUMNS;
    // Columns are centred on 0 in steps of 240: column 0 lies at (0 - 2) * 240 = -480 and column 4
    // at 480.
    const float x = (static_cast<float>(column) - (CARD_COLUMNS - 1) / 2.0f) * (CARD.x + CARD_SPACING);
    // The rows lie at 160 and -160, half a card plus half a gap from the middle. Every row but the
    // first gets the lower place, so the grid holds ten cards: index 10 would land on index 5.
    // Raising the slot count needs a new formula here.
    const float y = row == 0 ? CARD.y / 2 + CARD_SPACING / 2 : -CARD.y / 2 - CARD_SPACING / 2;
    GameObject& slot = AddPanel(parent, "Card" + std::to_string(index + 1), Place::At(CARD, {x, y}));
    Platform::UI::Image& face = AddImage(slot, "Face", Place::Fill(), CARD_BACK);
    // Added after the face so that it lies over it; the turn reveals the face by fading this
    // image, found by the name "Back".
    AddImage(slot, "Back", Place::Fill(), CARD_BACK);
    auto& card = slot.AddComponent<EffectUI::CardAnimation>();
    card.SetAnimator(&Animate(slot, GACHA_CARD_ANIMATOR));
    card.SetParts({.cardImage = &face,
                   .rCardSprite = SolidSprite(R_CARD, 4, 4),
                   .srCardSprite = SolidSprite(SR_CARD, 4, 4),
                   .ssrCardSprite = SolidSprite(SSR_CARD, 4, 4)});
    // Slots start hidden because a draw may need fewer than all ten.
    slot.SetActive(false);
    return card;
}

// Builds one rarity's character entry. R has neither line nor sign, SR has the line, SSR has both;
// a part that isn't built keeps its default in Parts, so code using the serif or the sign has to
// allow for its absence.
EffectUI::CharacterEnterAnimation& BuildEntry(GameObject& parent, const char* name, const char* controller,
                                              bool withSerif, bool withSign) {
    GameObject& entry = AddPanel(parent, name);
    auto& group = entry.AddComponent<Platform::UI::CanvasGroup>();
    // The entry spans the whole center area, and its images should not catch presses meant for
    // other objects.
    group.SetBlocksRaycasts(false);
    EffectUI::CharacterEnterAnimation::Parts parts;
    parts.canvasGroup = &group;
    // The entry's slide track finds this child by the name "Character".
    parts.characterImage = &AddImage(entry, "Character", Place::At({1000, 1000}, {0, 40}));
    parts.characterNameImage = &AddImage(entry, "Name", Place::At({420, 140}, {-620, 300}));
    parts.characterAlphabetNameImage = &AddImage(entry, "AlphabetName", Place::At({420, 60}, {-620, 200}));
    if (withSerif) {
        GameObject& box =
            AddImage(entry, "SerifBox", Place::At({1400, 150}, {0, -420}), {0, 0, 0, 0.6f}).GetGameObject();
        parts.serif =
            &AddText(box, "Serif", Place::At({1340, 130}), {}, {.fontSize = 40, .color = Color::White()});
    }
    if (withSign) {
        parts.signImage = &AddImage(entry, "Sign", Place::At({360, 200}, {640, -220}));
    }
    auto& animation = entry.AddComponent<EffectUI::CharacterEnterAnimation>();
    animation.SetAnimator(&Animate(entry, controller));
    animation.SetParts(parts);
    entry.SetActive(false);
    return animation;
}

// Builds the draw presentation. Children of center are added from back to front: backgrounds,
// cards, white, characters, intro, and then the tap areas, which lie on top to receive the
// presses. Changing the order changes what covers what.
void BuildEffectScene(GameObject& root) {
    // Runs before any Animate call so that the controllers named below exist, even if this builder
    // is used without the registration function.
    RegisterEffectAnimators();
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    GameObject& panelObject = AddPanel(root, "GachaEffectUIPanel");
    GameObject& left = AddPanel(panelObject, "Left");
    GameObject& center = AddPanel(panelObject, "Center");
    GameObject& right = AddPanel(panelObject, "Right");
    auto& group = panelObject.AddComponent<Platform::UI::CanvasGroup>();
    auto& panel = panelObject.AddComponent<Panel>();
    panel.SetPanelParts({.leftRootObject = &left,
                         .centerRootObject = &center,
                         .rightRootObject = &right,
                         .canvasGroup = &group});

    Panel::Parts parts;
    // The night background shows first; the card list's background lies over it and stays hidden
    // until the cards take over.
    parts.introBgObject = &AddImage(center, "IntroBg", Place::Fill(), NIGHT).GetGameObject();
    parts.cardListBgObject =
        &AddImage(center, "CardListBg", Place::Fill(), {0.12f, 0.10f, 0.24f, 1}).GetGameObject();
    parts.cardListBgObject->SetActive(false);
    GameObject& cards = AddPanel(center, "CardList");
    // The list's order is the slots' order on screen, left to right and top row first, so position
    // 0 in the list is the top left card.
    for (int i = 0; i < GACHA_CARD_SLOT_COUNT; ++i) {
        parts.cardAnimationList.push_back(&BuildCardSlot(cards, i));
    }
    // Comes after the cards, so it covers them, and before the characters, so they appear over the
    // white. Its colour starts at alpha 0, the same as its idle state.
    GameObject& white = AddImage(center, "WhiteOut", Place::Fill(), {1, 1, 1, 0}).GetGameObject();
    auto& whiteOut = white.AddComponent<EffectUI::GachaEffectAnimation>();
    whiteOut.SetAnimator(&Animate(white, GACHA_WHITE_OUT_ANIMATOR));
    white.SetActive(false);
    parts.whiteOutAnimation = &whiteOut;
    parts.characterEntryAnimationR = &BuildEntry(center, "CharacterR", GACHA_R_ENTRY_ANIMATOR, false, false);
    parts.characterEntryAnimationSR =
        &BuildEntry(center, "CharacterSR", GACHA_SR_ENTRY_ANIMATOR, true, false);
    parts.characterEntryAnimationSSR =
        &BuildEntry(center, "CharacterSSR", GACHA_SSR_ENTRY_ANIMATOR, true, true);
    parts.introAnimation = &BuildIntro(center);

    // Two tap areas fill the same space. The intro's starts active and the card one hidden, so the
    // first tap goes to the door.
    const ButtonParts introOut = AddTapArea(center, "IntroOutButton", Place::Fill());
    // The capture refers to the panel component itself, not to this function's local name, so it
    // stays usable after the builder returns as long as the panel exists. The other click handlers
    // here rely on the same rule.
    introOut.button->OnClick().AddPersistentListener([&panel] { panel.OnClickIntroOutButton(); });
    parts.introOutButtonObject = &introOut.button->GetGameObject();
    const ButtonParts next = AddTapArea(center, "NextCardOpenButton", Place::Fill());
    next.button->OnClick().AddPersistentListener([&panel] { panel.OnClickNextCardOpenButton(); });
    parts.nextCardOpenButtonObject = &next.button->GetGameObject();
    parts.nextCardOpenButtonObject->SetActive(false);
    // Sits in the top right corner with a margin of 40, measured from the middle of a 1920 by 1080
    // area: x = 960 - 110 - 40 = 810 and y = 540 - 45 - 40 = 455.
    const ButtonParts skip =
        AddButton(right, "SkipButton",
                  Place::At(SKIP_BUTTON, {960 - SKIP_BUTTON.x / 2 - 40, 540 - SKIP_BUTTON.y / 2 - 40}),
                  "スキップ", ButtonRole::Secondary);
    skip.button->OnClick().AddPersistentListener([&panel] { (void)panel.OnClickSkipButton(); });
    parts.skipButtonObject = &skip.button->GetGameObject();
    parts.skipButtonObject->SetActive(false);
    // The parts hold the card list, so they are moved; nothing may read them after this line.
    panel.SetEffectParts(std::move(parts));

    // The manager comes last, when the panel already has its parts.
    auto& manager =
        GameObject::Create("SceneManager", &root)->AddComponent<Scene::Gacha::GAC002::SceneManager>();
    manager.SetParts({.gachaEffectUIPanel = &panel});
}

// ---- the result ----

template <class T>
T* Instance(const char* name, GameObject& parent) {
    // The component may sit on the template's root or deeper. The true argument extends the search
    // to inactive children, which a hidden dialog needs. The result is null if the template has no
    // such component, and callers store it unchecked.
    GameObject* object = Platform::Engine::Templates::Instantiate(name, &parent);
    T* found = object->GetComponent<T>();
    return found != nullptr ? found : object->GetComponentInChildren<T>(true);
}

// Makes one button that draws again. It starts hidden, since which of these buttons apply depends
// on the draw; the panel gets the returned object to show it.
GameObject& ReplayButton(GameObject& row, const char* name, const char* label,
                         Platform::Engine::OwnedTask<void> (ResultUI::GachaResultUIPanel::*handler)(),
                         ResultUI::GachaResultUIPanel& panel) {
    const ButtonParts button = AddButton(row, name, Place::At(RESULT_BUTTON), label);
    // The handler is copied into the listener because the parameter ends with this call, while the
    // panel is kept by reference. The handler's returned task is discarded.
    button.button->OnClick().AddPersistentListener([&panel, handler] { (void)(panel.*handler)(); });
    button.button->GetGameObject().SetActive(false);
    return button.button->GetGameObject();
}

// Builds the result screen: background, panel with card areas and buttons, then the dialogs above
// them and the manager at the end.
void BuildResultScene(GameObject& root) {
    using ResultPanel = ResultUI::GachaResultUIPanel;
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    AddImage(root, "Bg", Place::Fill(), RESULT_BG);
    GameObject& panelObject = AddPanel(root, "GachaResultUIPanel");
    GameObject& left = AddPanel(panelObject, "Left");
    GameObject& center = AddPanel(panelObject, "Center");
    GameObject& right = AddPanel(panelObject, "Right");
    auto& group = panelObject.AddComponent<Platform::UI::CanvasGroup>();
    auto& panel = panelObject.AddComponent<ResultPanel>();
    panel.SetPanelParts({.leftRootObject = &left,
                         .centerRootObject = &center,
                         .rightRootObject = &right,
                         .canvasGroup = &group});

    // One helper serves both card areas, so single and multiple results use the same tile size,
    // gap and centring and differ in area and column count.
    const auto grid = [](GameObject& parent, const char* name, Vector2 size, Vector2 position,
                         int columns) -> GameObject& {
        GameObject& content = AddPanel(parent, name, Place::At(size, position));
        auto& layout = content.AddComponent<Platform::UI::GridLayoutGroup>();
        layout.SetCellSize(RESULT_TILE);
        layout.SetSpacing({40, 40});
        layout.SetConstraint(Platform::UI::GridLayoutGroup::Constraint::FixedColumnCount);
        layout.SetConstraintCount(columns);
        layout.SetChildAlignment(TextAnchor::MiddleCenter);
        return content;
    };
    // The single card and the list share the centre at y 80, so they would overlap if both held
    // cards.
    GameObject& one = grid(center, "OneCardContent", {RESULT_TILE.x, RESULT_TILE.y}, {0, 80}, 1);
    // Exactly ten tiles fit: 5 * 200 + 4 * 40 = 1160 wide and 2 * 200 + 40 = 440 high. A larger
    // draw would need more rows.
    GameObject& list =
        grid(center, "CardListContent", {5 * RESULT_TILE.x + 4 * 40, 2 * RESULT_TILE.y + 40}, {0, 80}, 5);

    // The image is fully transparent and serves as a holder for the text, which is switched on and
    // off through it. The list ends at 80 - 220 = -140 and this box starts at -200, so they stay
    // apart.
    GameObject& warning =
        AddImage(center, "Warning", Place::At({900, 60}, {0, -230}), {0, 0, 0, 0}).GetGameObject();
    AddText(warning, "Text", Place::Fill(), "！ 所持上限を超えたカードはプレゼントボックスへ",
            {.fontSize = 30, .color = WARNING});
    warning.SetActive(false);

    // Wide enough for all five buttons at once: 5 * 300 + 4 * 30 = 1620 of 1800.
    GameObject& row = AddPanel(center, "Buttons", Place::At({1800, RESULT_BUTTON.y}, {0, -400}));
    auto& layout = row.AddComponent<Platform::UI::HorizontalLayoutGroup>();
    layout.SetSpacing(30);
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    // Without control or forced expansion the buttons keep their own size, and the row merely
    // centres those that are shown.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    GameObject& ticket =
        ReplayButton(row, "TicketGachaButton", "チケットで引く", &ResultPanel::OnClickTicketButton, panel);
    GameObject& oneDay = ReplayButton(row, "OnceOneDayGachaButton", "1日1回引く",
                                      &ResultPanel::OnClickOnceOneDayButton, panel);
    GameObject& once =
        ReplayButton(row, "OnceGachaButton", "もう1回引く", &ResultPanel::OnClickOnceButton, panel);
    GameObject& ten = ReplayButton(row, "TenContinuousGachaButton", "もう10回引く",
                                   &ResultPanel::OnClickTenContinuousButton, panel);
    // Unlike the four draw buttons beside it, this one starts visible, so the screen can be left
    // whatever draws are on offer.
    const ButtonParts ok =
        AddButton(row, "OkButton", Place::At(RESULT_BUTTON), "ＯＫ", ButtonRole::Secondary);
    ok.button->OnClick().AddPersistentListener([&panel] { (void)panel.OnClickOkButton(); });

    // The card icon is passed as a template name, so the panel makes as many icons as the result
    // needs; the remaining entries are objects built above.
    panel.SetResultParts({.cardTemplate = Card::SIMPLE_CARD_ICON,
                          .oneCardContentRootTransform = &one,
                          .cardListContentRootTransform = &list,
                          .ticketGachaButtonObject = &ticket,
                          .onceGachaButtonObject = &once,
                          .tenContinuousGachaButtonObject = &ten,
                          .onceOneDayGachaButtonObject = &oneDay,
                          .warningObject = &warning});

    // The dialogs are instantiated under the root after the panel, which puts them over it. Their
    // templates must be registered before this scene is built.
    Scene::Gacha::GAC003::SceneManager::Parts scene;
    scene.gachaResultUIPanel = &panel;
    scene.crystalConsumConfirmDialog =
        Instance<Project::CrystalConsumConfirmDialog>(Shop::CRYSTAL_CONSUM_CONFIRM_DIALOG, root);
    scene.cardDetailDialog =
        Instance<Scene::Common::Dialog::CardDetailDialog>(Card::CARD_DETAIL_DIALOG, root);
    scene.ticketUseDialog =
        Instance<Scene::Common::ItemUseConfirmDialog>(Shop::ITEM_USE_CONFIRM_DIALOG, root);
    scene.itemDialog = Instance<Scene::Common::Dialog::ItemDialog>(Shop::ITEM_DIALOG, root);
    // The dialogs built for one use open over the held ones.
    scene.dialogCanvasRoot = &AddPanel(root, "DialogCanvasRoot");
    auto& manager =
        GameObject::Create("SceneManager", &root)->AddComponent<Scene::Gacha::GAC003::SceneManager>();
    manager.SetParts(scene);
}

}  // namespace

// Each scene name serves twice, as template and as scene. The scene's loader instantiates the
// template without a parent, so the builder receives the scene's root object. Builders run at load
// time, not here.
void RegisterGachaDrawLayouts() {
    using Platform::Engine::Templates;
    RegisterEffectAnimators();
    Templates::Register(GACHA_EFFECT_SCENE, BuildEffectScene);
    Templates::Register(GACHA_RESULT_SCENE, BuildResultScene);
    Platform::Engine::SceneManager::RegisterScene(
        GACHA_EFFECT_SCENE, [] { Platform::Engine::Templates::Instantiate(GACHA_EFFECT_SCENE); });
    Platform::Engine::SceneManager::RegisterScene(
        GACHA_RESULT_SCENE, [] { Platform::Engine::Templates::Instantiate(GACHA_RESULT_SCENE); });
}

}  // namespace VRDA::UI::Layout::Gacha
