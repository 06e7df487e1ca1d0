/*
 * Builds the moving and informative layer of the fight screen: status panels, damage numbers,
 * cut-ins, the start sequence, fades and speech balloons. RegisterFightPresentationLayouts stores
 * animator controllers and spawnable templates in the global registries by name;
 * AddFightPresentation then hangs the panels on a screen that has been built already. A typical
 * builder creates its objects, collects their addresses in a Parts struct and hands that to the
 * component it adds. AddFightPresentation starts from the Parts the effect and UI managers hold,
 * fills in its own entries and gives them back at the end, so the other entries survive. Animator
 * tracks address objects by name, so object names and track paths must change together.
 */
#include "ui/layout/battle/FightPresentationLayouts.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/common/FighterSerif.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/scene/battle/bat002/SceneManager.h"
#include "ui/scene/battle/bat002/effect/BuffEffect.h"
#include "ui/scene/battle/bat002/effect/EffectManager.h"
#include "ui/scene/battle/bat002/effect/Fade.h"
#include "ui/scene/battle/bat002/effect/KOEffect.h"
#include "ui/scene/battle/bat002/effect/ReadyFight.h"
#include "ui/scene/battle/bat002/effect/SkillCutIn.h"
#include "ui/scene/battle/bat002/effect/StartPerform.h"
#include "ui/scene/battle/bat002/ui/BattleFieldRoot.h"
#include "ui/scene/battle/bat002/ui/BattleStage.h"
#include "ui/scene/battle/bat002/ui/BuffIconListView.h"
#include "ui/scene/battle/bat002/ui/CutInLayers.h"
#include "ui/scene/battle/bat002/ui/DamageMessage.h"
#include "ui/scene/battle/bat002/ui/FighterStatusView.h"
#include "ui/scene/battle/bat002/ui/PlayerEffectLayers.h"
#include "ui/scene/battle/bat002/ui/SpSkillGauge.h"
#include "ui/scene/battle/bat002/ui/StageAttribute.h"
#include "ui/scene/battle/bat002/ui/TeamStatusView.h"
#include "ui/scene/battle/bat002/ui/UIManager.h"
#include "ui/scene/battle/bat002/ui/YellButton.h"
#include "ui/scene/common/battle/HPGauge.h"
#include "ui/shell/defines/FightConstant.h"

namespace VRDA::UI::Layout::Battle {
namespace {

using Platform::Animation::AnimationTrack;
using Platform::Animation::Animator;
using Platform::Animation::AnimatorControllerData;
using Platform::Animation::AnimatorControllers;
using Platform::Animation::AnimatorStateData;
using Platform::Animation::Keyframe;
using Platform::Animation::StateEvent;
using Platform::Animation::TrackProperty;
using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
namespace BAT002 = Scene::Battle::BAT002;
using Attribute = Infrastructure::Data::Card::CardData::Attribute;
using Defines::FightConstant;
using SpritePtr = std::shared_ptr<Platform::Assets::Sprite>;

// Channels run from 0 to 1 with opacity last, so panel backs and cut-in bands let a little of the
// stage show through.
const Color PANEL_BACK{0.1f, 0.12f, 0.18f, 0.85f};
const Color FRAME_NORMAL{0.55f, 0.58f, 0.65f, 1};
const Color FRAME_SELECTED{1, 0.82f, 0.2f, 1};
const Color SP_BAR{0.35f, 0.75f, 1, 1};
const Color YELL_FILL{1, 0.45f, 0.7f, 1};
const Color BAND{0, 0, 0, 0.72f};
const Color SERIF_BOX{1, 1, 1, 0.92f};
const Color DAMAGE_DIGIT{1, 0.95f, 0.35f, 1};
// The attributes' colours, for their icons.
constexpr std::array<std::pair<Attribute, Color>, 4> ATTRIBUTE_COLOURS{{
    {Attribute::Strike, {0.9f, 0.25f, 0.2f, 1}},
    {Attribute::Technical, {0.25f, 0.55f, 0.95f, 1}},
    {Attribute::Vital, {0.3f, 0.8f, 0.35f, 1}},
    {Attribute::Brave, {0.95f, 0.75f, 0.15f, 1}},
}};

// Positions are centres measured from the middle of the parent, so a panel 130 high reaches 65
// above and below its own centre.
constexpr Vector2 STATUS_PANEL{150, 130};
constexpr float STATUS_Y = 335;
// The player's three columns, outermost first. Centres 160 apart under panels 150 wide leave gaps
// of 10. BuildStatusView negates these for the enemy, so fighter 0 at -820 is mirrored by fighter
// 3 at 820.
constexpr std::array<float, 3> STATUS_X{-820, -660, -500};
// Where each player fighter's yell line stands: over its slot on the stage.
constexpr std::array<Vector2, 3> SERIF_AT{{{-420, 150}, {-640, 330}, {-700, -30}}};

// ---- Animator states ----

AnimationTrack Track(std::string path, TrackProperty property, std::vector<Keyframe> keys) {
    AnimationTrack track;
    track.path = std::move(path);
    track.property = property;
    track.keys = std::move(keys);
    return track;
}

// What the values mean depends on the track's property: x, y, z for position and scale, a alone
// for alpha. The default c of 1 suits scale keys, which give just x and y; position keys pass
// their 0 for z explicitly.
Keyframe Key(float time, float a, float b = 0, float c = 1) {
    return Keyframe{time, {a, b, c, 0}};
}

StateEvent Event(float normalizedTime, const char* function) {
    StateEvent event;
    event.normalizedTime = normalizedTime;
    event.function = function;
    return event;
}

// Looping is left at its default here; a state that has to repeat sets the flag on the result, as
// pulse does further down.
AnimatorStateData State(std::string name, float length, std::vector<AnimationTrack> tracks = {},
                        std::vector<StateEvent> events = {}) {
    AnimatorStateData state;
    state.name = std::move(name);
    state.length = length;
    state.tracks = std::move(tracks);
    state.events = std::move(events);
    return state;
}

// A slide of path along x from `from` to `to`, arriving at `at`.
AnimationTrack Slide(std::string path, float from, float to, float at, float y = 0) {
    // Both keys carry y, so the track holds the target at that height as well as moving it. The
    // slides in this file leave y at 0, and a target resting elsewhere would have to pass its own
    // height.
    return Track(std::move(path), TrackProperty::Position, {Key(0, from, y, 0), Key(at, to, y, 0)});
}

void RegisterOnce(const char* name, std::vector<AnimatorStateData> states) {
    // The first registration under a name wins. Running the registration again changes nothing,
    // and neither would different states offered under a name already taken.
    if (AnimatorControllers::Find(name) != nullptr)
        return;
    AnimatorControllerData data;
    data.states = std::move(states);
    AnimatorControllers::Register(name, std::move(data));
}

// Our own lengths: the start sequence takes some ten seconds untouched, a cut-in a second or so.
void RegisterAnimators() {
    // In fighter_enter both teams arrive at 0.45 s, just as the Vs mark, already down from 3 times
    // its size, bumps to 1.2 before settling at 0.6 s. The state lasts until 0.8 s, so
    // OnFinishAnime comes 0.2 s after the last movement. The two serif states follow the same
    // pattern, with the frame opaque at 0.3 s and the event at 0.4 s.
    RegisterOnce(START_PERFORM_ANIMATOR,
                 {State("idle", 0.1f),
                  State("fighter_enter", 0.8f,
                        {Slide("Players", -1100, 0, 0.45f), Slide("Enemies", 1100, 0, 0.45f),
                         Track("Vs", TrackProperty::Scale,
                               {Key(0, 3, 3), Key(0.3f, 1, 1), Key(0.45f, 1.2f, 1.2f), Key(0.6f, 1, 1)})},
                        {Event(1, "OnFinishAnime")}),
                  State("player_serif_enter", 0.4f,
                        {Track("PlayerSerifFrame", TrackProperty::Alpha, {Key(0, 0), Key(0.3f, 1)})},
                        {Event(1, "OnFinishAnime")}),
                  State("enemy_serif_enter", 0.4f,
                        {Track("EnemySerifFrame", TrackProperty::Alpha, {Key(0, 0), Key(0.3f, 1)})},
                        {Event(1, "OnFinishAnime")})});
    // The panel is in place after 0.25 s whatever the length, so length really sets the reading
    // time: 1.4 s leaves 1.15 s of standstill. Starting at -1900, a panel 1560 wide has its right
    // edge at -1120, outside the left edge of a 1920 wide screen.
    const auto enter = [](const char* name, float length) {
        return State(name, length, {Slide("Panel", -1900, 0, 0.25f)},
                     {Event(0, "OnPlaySlidInSe"), Event(1, "OnFinishAnime")});
    };
    // The skip state sends the panel out to the right in 0.2 s and carries no events, so unlike
    // the three enter states it does not report through OnFinishAnime.
    RegisterOnce(SKILL_CUT_IN_ANIMATOR,
                 {State("idle", 0.1f), enter("first_enter", 1.4f), enter("enter", 1.2f),
                  enter("last_enter", 1.4f), State("skip", 0.2f, {Slide("Panel", 0, 1900, 0.2f)})});
    // The band unfolds from zero height in 0.15 s while everything under Side slides in and lands
    // at 0.2 s. The sign of from picks the edge: negative enters from the left for the player,
    // positive from the right for the enemy.
    const auto cutIn = [](const char* name, float length, float from, std::vector<StateEvent> events) {
        return State(name, length,
                     {Track("Band", TrackProperty::Scale, {Key(0, 1, 0), Key(0.15f, 1, 1)}),
                      Slide("Side", from, 0, 0.2f)},
                     std::move(events));
    };
    RegisterOnce(SP_CUT_IN_ANIMATOR,
                 {State("idle", 0.1f), cutIn("player_cutin", 1.2f, -1400, {Event(1, "OnFinishAnime")}),
                  cutIn("enemy_cutin", 1.2f, 1400, {Event(1, "OnFinishAnime")})});
    // State names here read cutin_player and cutin_enemy, the reverse word order of the SP
    // controller, so the strings can't be swapped between the two. The background event falls at
    // 0.2 of 1.5 s, which is 0.3 s and so after the side has landed.
    RegisterOnce(
        SSP_CUT_IN_ANIMATOR,
        {State("idle", 0.1f),
         cutIn("cutin_player", 1.5f, -1400, {Event(0.2f, "OnPlayBgEffect"), Event(1, "OnFinishAnime")}),
         cutIn("cutin_enemy", 1.5f, 1400, {Event(0.2f, "OnPlayBgEffect"), Event(1, "OnFinishAnime")})});
    // An empty path means the object that carries the animator. The tap state leaves the button at
    // 1.05 times its size, and the single key of restart is what puts it back to 1.
    RegisterOnce(YELL_BUTTON_ANIMATOR,
                 {State("restart", 0.1f, {Track("", TrackProperty::Scale, {Key(0, 1, 1)})}),
                  State("tap", 0.15f,
                        {Track("", TrackProperty::Scale, {Key(0, 0.9f, 0.9f), Key(0.15f, 1.05f, 1.05f)})})});
    // This tap begins enlarged and ends at scale 1, so the heart needs no separate state to
    // restore it.
    RegisterOnce(
        YELL_HEART_ANIMATOR,
        {State("idle", 0.1f),
         State("tap", 0.3f, {Track("", TrackProperty::Scale, {Key(0, 1.4f, 1.4f), Key(0.3f, 1, 1)})})});
    // Growth and fading share the same 0.8 s, so the ring is already invisible when OnFinishAnime
    // comes.
    RegisterOnce(YELL_MAX_CIRCLE_ANIMATOR,
                 {State("ring", 0.8f,
                        {Track("", TrackProperty::Scale, {Key(0, 0.8f, 0.8f), Key(0.8f, 1.6f, 1.6f)}),
                         Track("", TrackProperty::Alpha, {Key(0, 1), Key(0.8f, 0)})},
                        {Event(1, "OnFinishAnime")})});
}

// The controller is chosen by its registered name; its states come from whichever RegisterOnce or
// RegisterPieces entry used the same string. The animator belongs to the object, and callers keep
// just its address.
Animator& AddAnimator(GameObject& object, const char* controller) {
    auto& animator = object.AddComponent<Animator>();
    animator.SetController(controller);
    return animator;
}

// ---- Pictures of our own ----

// A digit drawn from seven bars, in the advance its place in the number takes.
SpritePtr DigitSprite(int digit) {
    // Width, height and bar thickness in pixels. The boxes below derive from these three, so the
    // digit can be resized here alone.
    constexpr int W = 44;
    constexpr int H = 64;
    constexpr int T = 9;
    // Bars a to g: top, top right, bottom right, bottom, bottom left, top left, middle.
    constexpr std::array<std::uint8_t, 10> BARS{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    struct Box {
        int x0, y0, x1, y1;
    };
    // Boxes are in pixels with row 0 at the top, and the x1 and y1 edges are left out of the fill.
    // The middle bar adds 1 because T / 2 rounds 9 down to 4: rows 28 to 36 make nine, the same
    // thickness as the other bars.
    const std::array<Box, 7> boxes{{{0, 0, W, T},
                                    {W - T, 0, W, H / 2},
                                    {W - T, H / 2, W, H},
                                    {0, H - T, W, H},
                                    {0, H / 2, T, H},
                                    {0, 0, T, H / 2},
                                    {0, H / 2 - T / 2, W, H / 2 + T / 2 + 1}}};
    const Platform::UI::Color32 on = DAMAGE_DIGIT.ToColor32();
    // Four bytes per pixel, all zero at first, so whatever no bar covers stays transparent.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(W * H * 4), 0);
    for (int bar = 0; bar < 7; ++bar) {
        // The digit is used directly as an index, so it must lie between 0 and 9. Bit n of its
        // entry decides whether box n is painted.
        if ((BARS[static_cast<std::size_t>(digit)] & (1 << bar)) == 0)
            continue;
        const Box& box = boxes[static_cast<std::size_t>(bar)];
        for (int y = box.y0; y < box.y1; ++y) {
            for (int x = box.x0; x < box.x1; ++x) {
                // Rows are stored one after another: pixel x 35, y 2 starts at (2 * 44 + 35) * 4 =
                // 492. Where bars overlap at the corners the same colour is simply written twice.
                const std::size_t at = static_cast<std::size_t>((y * W + x) * 4);
                rgba[at] = on.r;
                rgba[at + 1] = on.g;
                rgba[at + 2] = on.b;
                rgba[at + 3] = on.a;
            }
        }
    }
    // The texture takes over the pixel buffer. Nothing is cached, so one BuildDamageMessage makes
    // ten new textures.
    return Platform::Assets::Sprite::Create(
        std::make_shared<Platform::Assets::Texture2D>(W, H, std::move(rgba)));
}

// ---- Templates ----

void BuildDamageMessage(GameObject& root) {
    // A rect of 1 by 1 serves as a point: the message has no area of its own, and its content is
    // placed around the spot where the root is put.
    MakeRect(root, Place::At({1, 1}));
    auto& canvas = root.AddComponent<Platform::UI::CanvasGroup>();
    // Numbers float over things the player can press, so the whole group lets presses through to
    // what lies beneath.
    canvas.SetBlocksRaycasts(false);
    GameObject& container = AddPanel(root, "Root", Place::At({1, 1}));
    BAT002::UI::DamageMessage::Parts parts;
    for (int digit = 0; digit < 10; ++digit)
        parts.damageSprites[static_cast<std::size_t>(digit)] = DigitSprite(digit);
    // Above the fighter's middle, where the hit lands.
    parts.digitY = 120;
    // The inner container and the group are handed over separately: the container can be moved or
    // filled while the group on the outer root governs the message as a whole.
    parts.root = &container;
    parts.canvas = &canvas;
    root.AddComponent<BAT002::UI::DamageMessage>().SetParts(parts);
}

void BuildBuffIcon(GameObject& root) {
    // The size comes from the list view, so the icon and the list that lays it out can't drift
    // apart.
    MakeRect(root, Place::At(BAT002::UI::BuffIconListView::ICON_SIZE));
    auto& image = root.AddComponent<Platform::UI::Image>();
    // An icon just shows a state, so it must not take presses from the panel it stands on.
    image.SetRaycastTarget(false);
    root.AddComponent<BAT002::UI::BuffIcon>().SetImage(&image);
}

// The holder has no picture of its own, just a point in the layout and the component that works
// from it. The skill holder below has the same shape.
void BuildBuffEffectHolder(GameObject& root) {
    MakeRect(root, Place::At({1, 1}));
    root.AddComponent<BAT002::Effect::BuffEffect>();
}

void BuildSkillActEffectHolder(GameObject& root) {
    MakeRect(root, Place::At({1, 1}));
    root.AddComponent<BAT002::Effect::SkillActEffect>();
}

// ---- The packaged pieces ----

// What a packaged piece draws over its skeleton: a label, or a picture, and the state that moves it.
struct PieceLook {
    // Serves as the name of both the template and its animator controller, so the two registries
    // stay paired.
    const char* id;
    const char* label;  // none: a picture of the colour and size below
    Color colour;
    // For a labelled piece this also sets the type size, at 0.6 of the height.
    Vector2 size;
    // Named "show" in each of the seven pieces, so whatever plays a piece can use one state name
    // throughout.
    AnimatorStateData state;
};

std::vector<PieceLook> PieceLooks() {
    // Falls from the given scale past its goal to 0.9, then settles at 1, turning opaque on the
    // way in. The last key is at 0.3 s, so a state using it has to last at least that long, as the
    // three here do.
    const auto pop = [](float from) {
        return std::vector<AnimationTrack>{
            Track("Look", TrackProperty::Scale, {Key(0, from, from), Key(0.2f, 0.9f, 0.9f), Key(0.3f, 1, 1)}),
            Track("Look", TrackProperty::Alpha, {Key(0, 0), Key(0.15f, 1)})};
    };
    // Starts and ends on the same opacity so that the repeat shows no jump. With 0.15, 0.4 and 2
    // s, the piece is brightest at 1 s and back at 0.15 when the loop starts over.
    const auto pulse = [](float low, float high, float length) {
        AnimatorStateData state = State(
            "show", length,
            {Track("Look", TrackProperty::Alpha, {Key(0, low), Key(length / 2, high), Key(length, low)})});
        state.loop = true;
        return state;
    };
    // A piece with a label becomes text, one without becomes a plain picture: K.O. front is a
    // white flash over the full 1920 by 1080 that fades from 0.85 to nothing in 0.4 s, while the
    // yell tap's "+5" climbs from 20 to 90 as it disappears.
    return {
        {FightConstant::UI_EFFECT_KO_ID,
         "K.O.",
         {1, 0.35f, 0.25f, 1},
         {700, 240},
         State("show", 0.3f, pop(2.2f))},
        {FightConstant::UI_EFFECT_KO_FRONT_ID,
         nullptr,
         {1, 1, 1, 1},
         {1920, 1080},
         State("show", 0.4f, {Track("Look", TrackProperty::Alpha, {Key(0, 0.85f), Key(0.4f, 0)})})},
        {FightConstant::UI_EFFECT_PERFORM_BG,
         nullptr,
         {0.45f, 0.25f, 0.75f, 1},
         {1920, 1080},
         pulse(0.15f, 0.4f, 2)},
        {FightConstant::UI_EFFECT_READY_FIGHT,
         "FIGHT!",
         {1, 0.85f, 0.2f, 1},
         {800, 240},
         State("show", 0.3f, pop(1.8f))},
        {FightConstant::UI_EFFECT_SP_LINE, nullptr, {1, 0.9f, 0.5f, 1}, {1500, 10}, pulse(0.2f, 0.9f, 0.4f)},
        {FightConstant::UI_EFFECT_VS, "VS", {1, 0.82f, 0.2f, 1}, {300, 180}, State("show", 0.3f, pop(2.5f))},
        {FightConstant::UI_EFFECT_YELL_TAP,
         "+5",
         {1, 0.45f, 0.7f, 1},
         {120, 60},
         State("show", 0.6f,
               {Track("Look", TrackProperty::Position, {Key(0, 0, 20, 0), Key(0.6f, 0, 90, 0)}),
                Track("Look", TrackProperty::Alpha, {Key(0, 1), Key(0.6f, 0)})})},
    };
}

// The builders the seven packaged pieces name, each under its template's own id: the skeleton the
// package brings on the root, the piece's look over it, and the look's animator states registered
// beside them under the same id.
void RegisterPieces() {
    // The list is a temporary that lasts until the loop ends. The reference is mutable because the
    // state is moved out of each entry.
    for (PieceLook& look : PieceLooks()) {
        if (AnimatorControllers::Find(look.id) == nullptr) {
            AnimatorControllerData data;
            // The state leaves look here, before the builder below copies look. That copy's state
            // must therefore not be read; the builder uses just the id, label, colour and size.
            data.states.push_back(std::move(look.state));
            AnimatorControllers::Register(look.id, std::move(data));
        }
        // The two registries are checked separately: a template that exists already keeps its
        // builder, yet its controller is still added if it was missing.
        if (Platform::Engine::Templates::Contains(look.id))
            continue;
        // Look is captured by value because the builder can run long after the list it came from
        // has gone.
        Platform::Engine::Templates::Register(look.id, [look](GameObject& root) {
            root.UseRectTransform();
            root.AddComponent<Platform::Animation::SkeletonGraphic>().SetRaycastTarget(false);
            // Both branches name the child "Look", the path the tracks in PieceLooks move;
            // renaming it in one place would leave the piece standing still. The type size follows
            // the height, so K.O. at 240 gets 144 and the "+5" at 60 gets 36.
            if (look.label != nullptr) {
                AddText(root, "Look", Place::At(look.size), look.label,
                        {.fontSize = static_cast<int>(look.size.y * 0.6f), .color = look.colour});
            } else {
                AddImage(root, "Look", Place::At(look.size), look.colour);
            }
            AddAnimator(root, look.id);
        });
    }
}

// ---- The screen's pieces ----

Platform::UI::CanvasGroup& Group(GameObject& object) {
    // An object that has a group already keeps it, so this can be used on controls built elsewhere
    // without giving them a second one.
    if (auto* group = object.GetComponent<Platform::UI::CanvasGroup>())
        return *group;
    return object.AddComponent<Platform::UI::CanvasGroup>();
}

// A full-screen colour that a fade shows; hidden and transparent until then.
BAT002::Effect::Fade& ScreenFade(GameObject& parent, GameObject& holder, std::string name, Color color) {
    // The picture is placed on top of whatever the parent holds at this moment, so the point at
    // which this is called decides what the fade covers.
    Platform::UI::Image& image = AddImage(parent, name, Place::Fill(), color);
    Platform::UI::CanvasGroup& group = Group(image.GetGameObject());
    group.SetAlpha(0);
    group.SetInteractable(false);
    image.GetGameObject().SetActive(false);
    // The Fade component gets an object of its own under the holder, so it isn't switched off
    // together with the picture it controls.
    auto& fade = GameObject::CreateUI(name + "Fade", &holder)->AddComponent<BAT002::Effect::Fade>();
    fade.SetParts({.canvas = &group});
    return fade;
}

// An emitter that stays silent until it is played. At 40 a second over 0.3 s, one run gives about
// 12 particles, each living half a second.
Platform::Animation::ParticleSystem& Particles(GameObject& parent, std::string name, Color color) {
    GameObject& object = AddPanel(parent, std::move(name), Place::At({1, 1}));
    auto& particles = object.AddComponent<Platform::Animation::ParticleSystem>();
    particles.Main().playOnAwake = false;
    particles.Main().duration = 0.3f;
    particles.Main().emissionRate = 40;
    particles.Main().startLifetime = 0.5f;
    particles.Main().startSize = 12;
    particles.Main().startColor = color;
    return particles;
}

BAT002::UI::FighterStatusView& BuildStatusView(GameObject& parent, std::int32_t value,
                                               BAT002::SceneManager& scene) {
    // Numbers 0 to 2 are the player's fighters and 3 to 5 the enemy's, with the remainder by 3 as
    // the slot. Fighter 4 is thus enemy slot 1, at x = -1 * -660 = 660.
    const bool player = value < 3;
    const float x = (player ? 1.0f : -1.0f) * STATUS_X[static_cast<std::size_t>(value % 3)];
    GameObject& panel =
        AddPanel(parent, "FighterStatus" + std::to_string(value), Place::At(STATUS_PANEL, {x, STATUS_Y}));
    BAT002::UI::FighterStatusView::Parts parts;
    // Children are drawn in the order they are added, so the frames come first and the back, 8
    // smaller each way, covers all but a rim of 4. The selected frame lies over the normal one and
    // hides it when switched on.
    parts.frameNormal = &AddImage(panel, "FrameNormal", Place::Fill(), FRAME_NORMAL).GetGameObject();
    parts.frameSelected = &AddImage(panel, "FrameSelected", Place::Fill(), FRAME_SELECTED).GetGameObject();
    parts.frameSelected->SetActive(false);
    AddImage(panel, "Back", Place::At({STATUS_PANEL.x - 8, STATUS_PANEL.y - 8}), PANEL_BACK);
    parts.fighterImage = &AddImage(panel, "Face", Place::At({96, 96}, {0, 10}));
    // Shown with the first face the fighter has.
    parts.fighterImage->GetGameObject().SetActive(false);
    parts.maskImage = &AddImage(panel, "Mask", Place::At({96, 96}, {0, 10}));
    // Both masks are fully transparent and differ in size alone, so switching between them leaves
    // the face visible.
    parts.defaultMaskSprite = SolidSprite(Color::Clear(), 96, 96);
    parts.selectedMaskSprite = SolidSprite(Color::Clear(), 104, 104);
    // Only the player's panels are ever switched between the two masks: without a sprite from the
    // start, an enemy's mask would draw a white square over its face.
    parts.maskImage->SetSprite(parts.defaultMaskSprite);
    // At y 62 and 6 high, the strip runs from 59 to 65: flush with the panel's top edge and just
    // above the face, which ends at 58.
    parts.coverFrameNormal =
        &AddImage(panel, "CoverNormal", Place::At({STATUS_PANEL.x, 6}, {0, 62}), FRAME_NORMAL)
             .GetGameObject();
    parts.coverFrameSelected =
        &AddImage(panel, "CoverSelected", Place::At({STATUS_PANEL.x, 6}, {0, 62}), FRAME_SELECTED)
             .GetGameObject();
    parts.coverFrameSelected->SetActive(false);

    std::vector<GameObject*> bars;
    // Bars run from left to right with centres at -56, -28, 0, 28 and 56; being 24 wide, they
    // stand 4 apart. The vector keeps that order for the gauge.
    for (int i = 0; i < 5; ++i)
        bars.push_back(&AddImage(panel, "SpBar" + std::to_string(i),
                                 Place::At({24, 10}, {-56.0f + 28.0f * i, -48}), SP_BAR)
                            .GetGameObject());
    auto& gauge = panel.AddComponent<BAT002::UI::SpecialSkillGauge>();
    gauge.SetGaugeBars(std::move(bars));
    parts.specailSkillGauge = &gauge;

    // Enemies have no yell gauge, heart or yell effects. Their Parts keep the default values for
    // these entries, so code that reads them must allow for that.
    if (player) {
        GameObject& track =
            AddImage(panel, "YellGauge", Place::At({120, 8}, {10, -60}), {0.25f, 0.2f, 0.25f, 1})
                .GetGameObject();
        GameObject& area = AddPanel(track, "FillArea");
        Platform::UI::Image& fill = AddImage(area, "Fill", Place::Fill(), YELL_FILL);
        auto& slider = track.AddComponent<Platform::UI::Slider>();
        // The slider is for display alone: with interaction off, a drag across the panel can't
        // alter the value shown.
        slider.SetInteractable(false);
        slider.SetFillRect(fill.GetGameObject().GetRectTransform());
        auto& friendship = track.AddComponent<BAT002::UI::FriendshipGauge>();
        friendship.SetSlider(&slider);
        parts.friendshipGauge = &friendship;
        // The heart's right edge is at -52 and the gauge begins at -50, so they sit side by side
        // even though the heart is animated.
        Platform::UI::Image& heart = AddImage(panel, "Heart", Place::At({20, 20}, {-62, -60}), YELL_FILL);
        parts.heartAnimator = &AddAnimator(heart.GetGameObject(), YELL_HEART_ANIMATOR);
        parts.yellUpEffect = &Particles(panel, "YellUp", YELL_FILL);
        parts.yellMaxEffect = &Particles(panel, "YellMax", FRAME_SELECTED);
        Platform::UI::Image& ring =
            AddImage(panel, "YellMaxCircle", Place::At({150, 150}), {1, 0.82f, 0.2f, 0.5f});
        // The effect component shares the ring's object with the animator whose final event is
        // OnFinishAnime. Parts receives the object itself, not the component.
        auto& circle = ring.GetGameObject().AddComponent<BAT002::UI::YellMaxCirlceEffect>();
        circle.SetAnimator(&AddAnimator(ring.GetGameObject(), YELL_MAX_CIRCLE_ANIMATOR));
        parts.yellMaxCircleEffect = &ring.GetGameObject();
    }
    // Drawn at a little over half size along the panel's top, clear of the team's HP above it.
    GameObject& buffRoot = AddPanel(panel, "Buffs", Place::At({1, 1}, {player ? -52.0f : 52.0f, 46}));
    buffRoot.GetTransform().SetLocalScale({0.55f, 0.55f, 1});
    auto& buffs = panel.AddComponent<BAT002::UI::BuffIconListView>();
    // The list is told its side as well as its starting point: -52 on the player's panels and 52
    // on the enemy's, near the outer edge of the panel in both cases.
    buffs.SetParts({.isEnemy = !player, .buffIconTemplate = FIGHT_BUFF_ICON, .root = &buffRoot});
    parts.buffIconListView = &buffs;
    // Added after the face, gauges and buffs so that it darkens them all; it stays off until a
    // fighter is knocked out.
    parts.overlayImage = &AddImage(panel, "KnockedOut", Place::Fill(), {0, 0, 0, 0.65f}).GetGameObject();
    parts.overlayImage->SetActive(false);
    // Comes last so that it lies over the whole panel and no picture below can take the press.
    const ButtonParts tap = AddTapArea(panel, "Tap", Place::Fill());
    parts.tapButton = tap.button;
    auto& view = panel.AddComponent<BAT002::UI::FighterStatusView>();
    view.SetParts(std::move(parts));
    // Only the player's panels react to a tap, and they pass on a number from 0 to 2. The handler
    // is registered after SetParts, which supplies the tap button, and it keeps a reference to the
    // scene, so the scene has to outlive the view.
    if (player)
        view.RegisterClickFighterUIEvent([&scene, value] { scene.OnClickPlayerFighter(value); });
    return view;
}

BAT002::UI::TeamStatusView& BuildTeamView(GameObject& controls, bool player, Platform::UI::Text* hpLabel,
                                          BAT002::SceneManager& scene) {
    GameObject& root = AddPanel(controls, player ? "PlayerTeamStatusView" : "EnemyTeamStatusView");
    BAT002::UI::TeamStatusView::Parts parts;
    parts.hpLabel = hpLabel;
    // The label is optional. The gauge hangs from the label's parent, not from the team view, so
    // it keeps its place beneath the number.
    GameObject* labelPanel = hpLabel != nullptr ? hpLabel->GetGameObject().Parent() : nullptr;
    // Without a label panel or a registered gauge template, the gauge is left out and the team
    // view is built without it.
    if (labelPanel != nullptr && Platform::Engine::Templates::Contains(Card::HP_GAUGE)) {
        GameObject* gauge = Platform::Engine::Templates::Instantiate(Card::HP_GAUGE, labelPanel);
        if (Platform::Engine::RectTransform* rect = gauge->GetRectTransform()) {
            rect->SetSizeDelta({440, 22});
            rect->SetAnchoredPosition({0, -54});
        }
        parts.hpGauge = gauge->GetComponent<Scene::Common::Battle::HPGauge>();
    }
    // Slots count from 0 within each team while fighters are numbered across both: the enemy's
    // slot 2 shows fighter 5.
    for (std::int32_t i = 0; i < 3; ++i)
        parts.fighterStatusViewList[static_cast<std::size_t>(i)] =
            &BuildStatusView(root, player ? i : i + 3, scene);
    auto& view = root.AddComponent<BAT002::UI::TeamStatusView>();
    view.SetParts(parts);
    return view;
}

BAT002::Effect::StartPerform& BuildStartPerform(GameObject& parent) {
    GameObject& root = AddPanel(parent, "StartPerform");
    // The order of creation is the order of drawing: the background root, the translucent backdrop
    // over it, then fighters, names, serifs and finally the tap area.
    GameObject& bgRoot = AddPanel(root, "BgRoot");
    AddImage(root, "Backdrop", Place::Fill(), {0.05f, 0.05f, 0.1f, 0.55f});
    BAT002::Effect::StartPerform::Parts parts;
    parts.bgRoot = &bgRoot;
    // These two names are the paths of the fighter_enter slides. Shifted 1100 to the left, even
    // the innermost player picture, whose right edge rests at -110, ends at -1210 and is off the
    // screen.
    GameObject& players = AddPanel(root, "Players");
    GameObject& enemies = AddPanel(root, "Enemies");
    for (std::size_t i = 0; i < 3; ++i) {
        // Gives 220, 460 and 700, so pictures 220 wide stand 20 apart. The player's side uses the
        // negative, which puts index 0 of both teams nearest the middle.
        const float x = 220.0f + 240.0f * static_cast<float>(i);
        parts.playerFighterImages[i] =
            &AddImage(players, "Fighter" + std::to_string(i), Place::At({220, 300}, {-x, 80}));
        parts.enemyFighterImages[i] =
            &AddImage(enemies, "Fighter" + std::to_string(i), Place::At({220, 300}, {x, 80}));
    }
    // An empty point level with the fighters; the animation scales it, and with it whatever hangs
    // from it.
    parts.vsRoot = &AddPanel(root, "Vs", Place::At({1, 1}, {0, 80}));
    parts.playerName = &AddText(root, "PlayerName", Place::At({720, 60}, {-480, -135}), {},
                                {.fontSize = 40, .color = Color::White()});
    parts.enemyName = &AddText(root, "EnemyName", Place::At({720, 60}, {480, -135}), {},
                               {.fontSize = 40, .color = Color::White()});
    // Frame and text are siblings, not parent and child: the track fades the frame alone, starting
    // from opacity 0, and the text stays switched off until it is wanted. The frame's name must
    // match the track's path.
    const auto serif = [&root](const char* frameName, const char* name, float x) {
        AddImage(root, frameName, Place::At({760, 170}, {x, -290}),
                 {SERIF_BOX.r, SERIF_BOX.g, SERIF_BOX.b, 0});
        Platform::UI::Text& text =
            AddText(root, name, Place::At({720, 150}, {x, -290}), {},
                    {.fontSize = 34, .alignment = Platform::UI::TextAnchor::MiddleLeft});
        text.GetGameObject().SetActive(false);
        return &text;
    };
    parts.playerSerif = serif("PlayerSerifFrame", "PlayerSerif", -480);
    parts.enemySerif = serif("EnemySerifFrame", "EnemySerif", 480);
    parts.animator = &AddAnimator(root, START_PERFORM_ANIMATOR);
    auto& perform = root.AddComponent<BAT002::Effect::StartPerform>();
    perform.SetParts(parts);
    const ButtonParts tap = AddTapArea(root, "TapScreen", Place::Fill());
    // The listener refers to the component by reference. Button and component both live under this
    // root, so they go away together.
    tap.button->OnClick().AddListener([&perform] { perform.OnClickScreen(); });
    // Switched off once everything is wired, so nothing shows or takes taps until the sequence is
    // started.
    root.SetActive(false);
    return perform;
}

std::vector<BAT002::Effect::SkillCutIn::AttributeData> CutInAttributeIcons() {
    std::vector<BAT002::Effect::SkillCutIn::AttributeData> icons;
    // One plain square per attribute, 80 by 80 to match the cut-in's attribute picture.
    for (const auto& [attribute, colour] : ATTRIBUTE_COLOURS)
        icons.push_back({.IconSprite = SolidSprite(colour, 80, 80), .attribute = attribute});
    return icons;
}

BAT002::Effect::SkillCutIn& BuildSkillCutIn(GameObject& parent) {
    GameObject& root = AddPanel(parent, "SkillCutIn");
    // Whatever should travel with the slide hangs from Panel. The tap area further down hangs from
    // the root instead, so it covers the screen even while the panel is still outside it.
    GameObject& panel = AddImage(root, "Panel", Place::At({1560, 600}), BAND).GetGameObject();
    BAT002::Effect::SkillCutIn::Parts parts;
    parts.fighter = &AddImage(panel, "Card", Place::At({360, 500}, {-540, 0}));
    // The attribute mark stands between the fighter's picture and the names, apart from both.
    parts.attribute = &AddImage(panel, "Attribute", Place::At({80, 80}, {-305, 230}));
    const TextStyle white{
        .fontSize = 34, .color = Color::White(), .alignment = Platform::UI::TextAnchor::MiddleLeft};
    parts.crownName = &AddText(panel, "CrownName", Place::At({860, 50}, {180, 240}), {}, white);
    parts.name = &AddText(
        panel, "Name", Place::At({860, 70}, {180, 180}), {},
        {.fontSize = 48, .color = Color::White(), .alignment = Platform::UI::TextAnchor::MiddleLeft});
    // Writes the icon and the two texts straight into the Parts fields passed by reference and
    // returns the slot's object. Slots start hidden, so a card with a single skill need not show
    // an empty second one.
    const auto slot = [&panel, &white](int index, float y, Platform::UI::Image*& icon,
                                       Platform::UI::Text*& name, Platform::UI::Text*& description) {
        GameObject& object = AddImage(panel, "Skill" + std::to_string(index), Place::At({940, 150}, {160, y}),
                                      {1, 1, 1, 0.12f})
                                 .GetGameObject();
        icon = &AddImage(object, "Icon", Place::At({110, 110}, {-400, 0}));
        name = &AddText(object, "Name", Place::At({760, 50}, {70, 40}), {}, white);
        description = &AddText(
            object, "Description", Place::At({760, 70}, {70, -30}), {},
            {.fontSize = 26, .color = Color::White(), .alignment = Platform::UI::TextAnchor::UpperLeft});
        object.SetActive(false);
        return &object;
    };
    // Slots are 150 high, so the first runs from 115 down to -35 and the second from -65 to -215,
    // with 30 between them.
    parts.skill1Object = slot(1, 40, parts.skillIcon1, parts.skillName1, parts.skill1);
    parts.skill2Object = slot(2, -140, parts.skillIcon2, parts.skillName2, parts.skill2);
    parts.attributeDataMap = CutInAttributeIcons();
    parts.animator = &AddAnimator(root, SKILL_CUT_IN_ANIMATOR);
    auto& cutIn = root.AddComponent<BAT002::Effect::SkillCutIn>();
    cutIn.SetParts(std::move(parts));
    const ButtonParts tap = AddTapArea(root, "TapScreen", Place::Fill());
    tap.button->OnClick().AddListener([&cutIn] { cutIn.OnClickScreen(); });
    root.SetActive(false);
    return cutIn;
}

BAT002::UI::SPCutInLayer& BuildSpCutInLayer(GameObject& parent) {
    GameObject& root = AddPanel(parent, "SPCutInLayer");
    // Has to be called Band, the path of the track that unfolds it, and comes first so that the
    // pictures lie over it.
    AddImage(root, "Band", Place::At({1920, 440}), BAND);
    GameObject& side = AddPanel(root, "Side");
    BAT002::UI::SPCutInLayer::Parts parts;
    // Both teams' pictures share the one Side object, mirrored about the middle: fighters at -520
    // and 520, names at 80 and -80. None is hidden here, so the layer has to choose which set to
    // show.
    parts.playerFighterImage = &AddImage(side, "PlayerFighter", Place::At({520, 420}, {-520, 0}));
    parts.playerNameImage = &AddImage(side, "PlayerName", Place::At({520, 110}, {80, -120}));
    parts.enemyFighterImage = &AddImage(side, "EnemyFighter", Place::At({520, 420}, {520, 0}));
    parts.enemyNameImage = &AddImage(side, "EnemyName", Place::At({520, 110}, {-80, -120}));
    parts.playerLineRoot = &AddPanel(side, "PlayerLine", Place::At({1, 1}, {-200, 0}));
    parts.enemyLineRoot = &AddPanel(side, "EnemyLine", Place::At({1, 1}, {200, 0}));
    parts.animator = &AddAnimator(root, SP_CUT_IN_ANIMATOR);
    auto& layer = root.AddComponent<BAT002::UI::SPCutInLayer>();
    layer.SetParts(parts);
    root.SetActive(false);
    return layer;
}

BAT002::UI::SSPCutInLayer& BuildSspCutInLayer(GameObject& parent) {
    GameObject& root = AddPanel(parent, "SSPCutInLayer");
    BAT002::UI::SSPCutInLayer::Parts parts;
    // Added before the band, so whatever is hung here appears behind it. Despite the field's name,
    // it takes the object's address.
    parts.bgRootTransform = &AddPanel(root, "BgRoot");
    AddImage(root, "Band", Place::At({1920, 520}), BAND);
    GameObject& side = AddPanel(root, "Side");
    // The band reaches 260 above and below the middle; a strip 16 high at 250 ends at 258, just
    // inside that edge. The player's strip is at the top, the enemy's at the bottom.
    parts.playerSkillObject =
        &AddImage(side, "PlayerDecor", Place::At({1920, 16}, {0, 250}), FRAME_SELECTED).GetGameObject();
    parts.enemySkillObject =
        &AddImage(side, "EnemyDecor", Place::At({1920, 16}, {0, -250}), {0.9f, 0.3f, 0.3f, 1})
             .GetGameObject();
    // One picture and one text serve both teams, unlike the SP layer, which has a set for each.
    parts.fighterImage = &AddImage(side, "Fighter", Place::At({600, 500}, {-360, 0}));
    parts.skillName = &AddText(side, "SkillName", Place::At({900, 120}, {380, 0}), {},
                               {.fontSize = 72, .color = Color::White()});
    parts.animator = &AddAnimator(root, SSP_CUT_IN_ANIMATOR);
    auto& layer = root.AddComponent<BAT002::UI::SSPCutInLayer>();
    layer.SetParts(parts);
    root.SetActive(false);
    return layer;
}

void BuildMenu(GameObject& controls, BAT002::Effect::EffectManager::Parts& effects) {
    GameObject* group = controls.FindChild("YellButtonGroup");
    GameObject* buttonObject = group != nullptr ? group->FindChild("YellButton") : nullptr;
    // Both objects come from the layout of the controls. If either is absent no menu is made, and
    // the menuGroup entry keeps the value it came with.
    if (buttonObject == nullptr)
        return;
    auto& button = buttonObject->AddComponent<BAT002::UI::Menu::YellButton>();
    // Tap effects hang from the group rather than the button, so the button's own scaling on a tap
    // doesn't stretch them.
    button.SetParts({.animator = &AddAnimator(*buttonObject, YELL_BUTTON_ANIMATOR),
                     .button = buttonObject->GetComponent<Platform::UI::Button>(),
                     .tapEffectRoot = &AddPanel(*group, "TapEffects", Place::At({1, 1}))});
    auto& menu = group->AddComponent<BAT002::UI::Menu::MenuGroup>();
    menu.SetParts({.yellButton = &button,
                   .yellButtonPraticle = &Particles(*group, "ButtonParticles", FRAME_SELECTED),
                   .yellEffectPraticle = &Particles(*group, "YellParticles", YELL_FILL)});
    effects.menuGroup = &menu;
}

BAT002::Effect::Fade& BattleUiFade(GameObject& controls, GameObject& holder) {
    std::vector<Platform::UI::CanvasGroup*> groups;
    // A control that can't be found is skipped, so the fade works with whichever of the three
    // exist.
    for (const char* name : {"YellButtonGroup", "PauseButton", "GameSpeedButton"}) {
        if (GameObject* object = controls.FindChild(name))
            groups.push_back(&Group(*object));
    }
    auto& fade = GameObject::CreateUI("BattleUiFade", &holder)->AddComponent<BAT002::Effect::Fade>();
    BAT002::Effect::Fade::Parts parts;
    // The first group found leads and the others follow it. Without YellButtonGroup, for example,
    // PauseButton's group becomes the canvas and GameSpeedButton's the one entry in the list. With
    // none found the Fade gets empty Parts, and the check keeps begin() + 1 within range.
    if (!groups.empty()) {
        parts.canvas = groups.front();
        parts.otherCanvasList.assign(groups.begin() + 1, groups.end());
    }
    fade.SetParts(std::move(parts));
    return fade;
}

BAT002::UI::PlayerSerifEffectLayer& BuildSerifLayer(GameObject& parent) {
    GameObject& root = AddPanel(parent, "PlayerSerifEffectLayer");
    std::array<FighterSerif*, 3> serifs{};
    for (std::size_t i = 0; i < 3; ++i) {
        GameObject& balloon =
            AddImage(root, "Serif" + std::to_string(i), Place::At({440, 96}, SERIF_AT[i]), SERIF_BOX)
                .GetGameObject();
        // The text is 30 narrower and 16 lower than the balloon, which leaves a margin of 15 at
        // the sides and 8 above and below.
        Platform::UI::Text& text = AddText(balloon, "Text", Place::At({410, 80}), {}, {.fontSize = 30});
        serifs[i] = &balloon.AddComponent<FighterSerif>(&text);
        // The layer's root is switched off below as well, so a line appears once both the layer
        // and its own balloon are active.
        balloon.SetActive(false);
    }
    auto& layer = root.AddComponent<BAT002::UI::PlayerSerifEffectLayer>();
    layer.SetFighterSerif(serifs);
    root.SetActive(false);
    return layer;
}

BAT002::UI::PlayerYellMaxEffectLayer& BuildYellMaxLayer(GameObject& parent) {
    GameObject& root = AddPanel(parent, "PlayerYellMaxEffectLayer");
    // Takes every tap while it dims the screen.
    GameObject& bg = TakePresses(AddImage(root, "Dim", Place::Fill(), {0, 0, 0, 0.6f})).GetGameObject();
    bg.SetActive(false);
    // Created after the dimming picture, so what is placed under it stays bright above the dark.
    GameObject& team = AddPanel(root, "PlayerTeamRoot");
    auto& layer = root.AddComponent<BAT002::UI::PlayerYellMaxEffectLayer>();
    layer.SetParts({.bgObject = &bg, .playerTeamRoot = &team});
    root.SetActive(false);
    return layer;
}

BAT002::UI::StageAttribute& BuildStageAttribute(GameObject& controls) {
    Platform::UI::Image& icon = AddImage(controls, "StageAttribute", Place::At({72, 72}, {0, 470}));
    auto& attribute = icon.GetGameObject().AddComponent<BAT002::UI::StageAttribute>();
    BAT002::UI::StageAttribute::Parts parts{.iconImage = &icon};
    // Uses the same table of colours as the cut-in icons, so an attribute looks alike in both
    // places; the size matches this icon's 72 by 72.
    for (const auto& [kind, colour] : ATTRIBUTE_COLOURS)
        parts.attributeDataList.push_back({.attribute = kind, .IconSprite = SolidSprite(colour, 72, 72)});
    attribute.SetParts(std::move(parts));
    return attribute;
}

}  // namespace

void RegisterFightPresentationLayouts() {
    RegisterAnimators();
    RegisterPieces();
    // Registers just the names not yet taken, so repeated calls have no further effect.
    // AddFightPresentation and BuildStatusView pass these names on as strings, so they must be
    // registered before anything is spawned from them.
    for (const auto& [name, builder] :
         std::initializer_list<std::pair<const char*, Platform::Engine::TemplateBuilder>>{
             {FIGHT_DAMAGE_MESSAGE, BuildDamageMessage},
             {FIGHT_BUFF_ICON, BuildBuffIcon},
             {FIGHT_BUFF_EFFECT_HOLDER, BuildBuffEffectHolder},
             {FIGHT_SKILL_ACT_EFFECT_HOLDER, BuildSkillActEffectHolder}}) {
        if (!Platform::Engine::Templates::Contains(name))
            Platform::Engine::Templates::Register(name, builder);
    }
}

// Call once per screen, since each call adds a new set of panels. Root, controls, stage, effects,
// ui and scene must be set; the HP labels and the stage's field root may be null.
void AddFightPresentation(const FightScreenParts& screen) {
    GameObject& root = *screen.root;
    GameObject& controls = *screen.controls;
    GameObject* field =
        screen.stage->FieldRoot() != nullptr ? &screen.stage->FieldRoot()->GetGameObject() : nullptr;
    // Holds the Fade components away from the pictures they fade, and stays active throughout.
    GameObject& fades = AddPanel(root, "Fades", Place::At({1, 1}));
    // The managers see none of the changes below until SetParts at the end of the function.
    BAT002::Effect::EffectManager::Parts effects = screen.effects->GetParts();
    BAT002::UI::UIManager::Parts ui = screen.ui->GetParts();

    if (field != nullptr) {
        // Behind the fighters, over the floor.
        effects.blackBgFade = &ScreenFade(*field, fades, "BlackBg", Color::Black());
        // The Fade sits under Fades, so the picture has to be reached through its canvas group.
        // Index 1 leaves the floor at 0 and moves the fighters' objects up above the black.
        effects.blackBgFade->GetParts().canvas->GetGameObject().SetSiblingIndex(1);
        // Appended last to the field, so the numbers appear over the fighters and move along with
        // the field.
        ui.damageMessageParent = &AddPanel(*field, "DamageMessages");
    }
    ui.damageMessageTemplate = FIGHT_DAMAGE_MESSAGE;
    ui.playerTeamStatusView = &BuildTeamView(controls, true, screen.playerHpLabel, *screen.scene);
    ui.enemyTeamStatusView = &BuildTeamView(controls, false, screen.enemyHpLabel, *screen.scene);
    ui.stageAttribute = &BuildStageAttribute(controls);
    // The group is put on YellButtonGroup as a whole, so the effects root BuildMenu adds beneath
    // it fades along with the button.
    effects.battleUiFade = &BattleUiFade(controls, fades);
    BuildMenu(controls, effects);
    // The start sequence's mask lies over the controls and under the sequence; the skip button
    // over every piece, the sequence's tap areas among them.
    if (ui.blackMask != nullptr) {
        // The false argument keeps the mask's local placement under its new parent instead of
        // converting it to hold the same spot on screen.
        ui.blackMask->SetParent(&root, false);
        ui.blackMask->SetAsLastSibling();
    }
    // Each piece is appended to the root, so this sequence of calls is the stacking order. The
    // white fades cover the start sequence and the cut-ins, while the ready and K.O. pieces, made
    // after them, stand over the white. Moving a call changes what covers what.
    effects.startPerform = &BuildStartPerform(root);
    effects.skillCutIn = &BuildSkillCutIn(root);
    effects.spCutInLayer = &BuildSpCutInLayer(root);
    effects.sspCutInLayer = &BuildSspCutInLayer(root);
    effects.whiteScreenFade = &ScreenFade(root, fades, "WhiteScreen", Color::White());
    effects.whiteOutFade = &ScreenFade(root, fades, "WhiteOut", Color::White());
    GameObject& ready = AddPanel(root, "ReadyFight");
    effects.readyFight = &ready.AddComponent<BAT002::Effect::ReadyFight>();
    ready.SetActive(false);
    GameObject& ko = AddPanel(root, "KOEffect");
    effects.koEffect = &ko.AddComponent<BAT002::Effect::KOEffect>();
    // The emblem point is raised 60 above the middle; the K.O. piece itself is not created here.
    effects.koEffect->SetParts({.koEffectRootTarget = &AddPanel(ko, "Emblem", Place::At({1, 1}, {0, 60}))});
    ko.SetActive(false);
    effects.buffEffectTemplate = FIGHT_BUFF_EFFECT_HOLDER;
    effects.skillActEffectTemplate = FIGHT_SKILL_ACT_EFFECT_HOLDER;
    effects.playerSerifEffectLayer = &BuildSerifLayer(root);
    effects.playerYellMaxEffectLayer = &BuildYellMaxLayer(root);
    // Must come after every other panel on the root: a piece added later would lie over the button
    // and could catch its presses.
    if (ui.skipButton != nullptr) {
        ui.skipButton->SetParent(&root, false);
        ui.skipButton->SetAsLastSibling();
    }

    // Both structs are handed back complete, after the last builder has run. They are moved from
    // here, so nothing may read them afterwards.
    screen.effects->SetParts(std::move(effects));
    screen.ui->SetParts(std::move(ui));
}

}  // namespace VRDA::UI::Layout::Battle
