/*
 * Builds the training run and its result screen in code, with the small skeletons, banner
 * animators and templates they use. RegisterTrainingLayouts registers the banner controllers, then
 * the builders by name; a builder runs when its template is instantiated. Each scene builder makes
 * its panel and dialogs first and then a scene manager that gets pointers to them, while things
 * made during play, such as the target, drops and gauge segments, are passed as template names.
 * Skeleton data is built once, in static locals, and shared. Children are drawn in the order they
 * are added, so the order of the calls matters.
 */
#include "ui/layout/training/TrainingLayouts.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/SkeletonData.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/component/button/ToggleButton.h"
#include "ui/layout/LayoutKit.h"
#include "ui/layout/card/CardLayouts.h"
#include "ui/layout/training/TrainingListLayouts.h"
#include "ui/scene/common/StoryOpenDialog.h"
#include "ui/scene/dialog/FighterRankUpDialog.h"
#include "ui/scene/dialog/PlayerRankUpDialog.h"
#include "ui/scene/dialog/ResultItemAcquisitionDialog.h"
#include "ui/scene/training/tra002/SceneManager.h"
#include "ui/scene/training/tra002/ui/DropItem.h"
#include "ui/scene/training/tra002/ui/TrainingCharacter.h"
#include "ui/scene/training/tra002/ui/TrainingEnemy.h"
#include "ui/scene/training/tra002/ui/TrainingGauge.h"
#include "ui/scene/training/tra002/ui/TrainingMainPanel.h"
#include "ui/scene/training/tra003/SceneManager.h"
#include "ui/scene/training/tra003/ui/RankGauge.h"
#include "ui/scene/training/tra003/ui/ResultFighter.h"
#include "ui/scene/training/tra003/ui/ResultIntimacy.h"
#include "ui/scene/training/tra003/ui/ResultPanel.h"
#include "ui/scene/training/tra003/ui/ResultRank.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"
#include "ui/shell/scene/common/dialog/TripleButtonDialog.h"

namespace VRDA::UI::Layout::Training {
namespace {

using Platform::Animation::AnimationData;
using Platform::Animation::AnimationTrack;
using Platform::Animation::AnimatorControllerData;
using Platform::Animation::AnimatorControllers;
using Platform::Animation::AnimatorStateData;
using Platform::Animation::Keyframe;
using Platform::Animation::PartData;
using Platform::Animation::PartKey;
using Platform::Animation::PartTimeline;
using Platform::Animation::SkeletonData;
using Platform::Animation::SkeletonGraphic;
using Platform::Animation::StateTransition;
using Platform::Animation::TrackProperty;
using Platform::Engine::GameObject;
using Platform::Engine::Vector2;
using Platform::UI::Color;
namespace Run = Scene::Training::TRA002;
namespace Result = Scene::Training::TRA003;
using SpritePtr = std::shared_ptr<Platform::Assets::Sprite>;

// The practice target's place, measured from the centre of the field. The target, its HP bar, the
// effect, critical and drop holders and the fighters' attack points are all derived from it, so
// changing it moves them together.
constexpr Vector2 TARGET_PLACE{430, -40};
constexpr Vector2 CHARACTER_SIZE{260, 320};
// One place for each fighter, read by index in BuildCharacter. The loop in BuildRunPanel runs to
// 3, so the list must have at least that many entries.
constexpr Vector2 CHARACTER_PLACES[] = {{-330, 60}, {-580, -110}, {-320, -290}};
// The fighters' figures are drawn at this share of their skeletons' size.
constexpr float FIGURE_SCALE = 0.6f;
const Color FIELD_FLOOR{0.78f, 0.72f, 0.6f, 1};
const Color SEGMENT_OFF{0.25f, 0.27f, 0.32f, 1};
const Color SEGMENT_ON{1.0f, 0.78f, 0.15f, 1};
const Color HP_ON{0.9f, 0.25f, 0.2f, 1};
const Color PANEL_BACK{0.08f, 0.1f, 0.16f, 0.75f};
const Color BANNER_BACK{0.1f, 0.2f, 0.55f, 0.9f};
const Color INTRUDER_BACK{0.65f, 0.1f, 0.12f, 0.92f};

// Makes a sprite of one colour by writing the same four bytes for each pixel: 8 by 8 takes 8 * 8 *
// 4 = 256 bytes. Every call creates a new texture, so call it while building and not per frame.
SpritePtr Solid(Color color, int width = 8, int height = 8) {
    const Platform::UI::Color32 c = color.ToColor32();
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(width * height * 4));
    for (int i = 0; i < width * height; ++i)
        rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    return Platform::Assets::Sprite::Create(
        std::make_shared<Platform::Assets::Texture2D>(width, height, std::move(rgba)));
}

// Shorthand for AddText with a size, a colour and an alignment; white and centred unless told
// otherwise.
Platform::UI::Text& Label(GameObject& parent, std::string name, const Place& place, std::string text,
                          int size, Color color = Color::White(),
                          Platform::UI::TextAnchor alignment = Platform::UI::TextAnchor::MiddleCenter) {
    return AddText(parent, std::move(name), place, std::move(text),
                   {.fontSize = size, .color = color, .alignment = alignment});
}

// ---- Skeletons and animator data of our own -------------------------------------------------

PartData Part(std::string name, int parent, float w, float h, float x, float y, Color color, int order = 0) {
    // Describes one piece of a skeleton. The parent is an index into the list the part is put in,
    // with -1 for a root, and x and y are measured from that parent.
    PartData part;
    part.name = std::move(name);
    // Copied from part.name because the argument has just been moved from and can't be read any
    // more.
    part.image = part.name;
    part.parent = parent;
    part.drawOrder = order;
    part.width = w;
    part.height = h;
    part.setup.x = x;
    part.setup.y = y;
    part.setup.color = color;
    return part;
}

// Starts an animation with no timelines. The caller adds them and should let their last key fall
// on the duration.
AnimationData Animation(std::string name, float duration) {
    AnimationData animation;
    animation.name = std::move(name);
    animation.duration = duration;
    return animation;
}

// Sets the time alone; the caller then fills in just the channels it wants to move.
PartKey Key(float time) {
    PartKey key;
    key.time = time;
    return key;
}

// The practice target: a post with a round board that bobs, shakes red when hit and falls.
std::shared_ptr<const SkeletonData> TargetSkeleton() {
    // Built on the first call and then shared read-only by all targets.
    static const std::shared_ptr<const SkeletonData> data = [] {
        // The order is part of the data: timelines and parents name parts by index. Post is 0,
        // board is 1 and hangs from the post, ring and centre hang from the board. Inserting a
        // part before them means renumbering. The board's centre is at -40 + 130 = 90 in the
        // figure, so its top reaches 190, inside the figure's half height of 200.
        std::vector<PartData> parts{Part("post", -1, 40, 220, 0, -40, {0.45f, 0.3f, 0.18f, 1}, 0),
                                    Part("board", 0, 200, 200, 0, 130, {0.95f, 0.93f, 0.88f, 1}, 1),
                                    Part("ring", 1, 130, 130, 0, 0, {0.85f, 0.2f, 0.2f, 1}, 2),
                                    Part("centre", 1, 60, 60, 0, 0, {0.98f, 0.95f, 0.9f, 1}, 3)};
        // The key values are positions and not offsets, so the board's own 130 is repeated and the
        // top of the bob is 138. The first and last keys are equal, so the animation can loop
        // without a jump.
        AnimationData wait = Animation(Run::UI::TrainingEnemy::ANIM_NAME_WAIT, 1.2f);
        PartKey up = Key(0.6f);
        up.y = 130 + 8;
        PartKey rest = Key(0);
        rest.y = 130;
        PartKey back = Key(1.2f);
        back.y = 130;
        wait.timelines.push_back(PartTimeline{.part = 1, .keys = {rest, up, back}});
        // Moves the post, and the board with its rings goes along as its child. It swings to -12
        // degrees at 0.1 s, back over to 8 at 0.25 s and stands straight at 0.4 s. The third key
        // names no colour; the return from red is given by the white key at the end.
        AnimationData damage = Animation(Run::UI::TrainingEnemy::ANIM_NAME_DAMAGE, 0.4f);
        PartKey hit0 = Key(0);
        hit0.rotation = 0;
        hit0.color = Color::White();
        PartKey hit1 = Key(0.1f);
        hit1.rotation = -12;
        hit1.color = Color{1, 0.4f, 0.4f, 1};
        PartKey hit2 = Key(0.25f);
        hit2.rotation = 8;
        PartKey hit3 = Key(0.4f);
        hit3.rotation = 0;
        hit3.color = Color::White();
        damage.timelines.push_back(PartTimeline{.part = 0, .keys = {hit0, hit1, hit2, hit3}});
        // The post tips 80 degrees over and sinks by 70, from its resting -40 to -110. The first
        // key repeats the resting place so that the fall starts without a jump.
        AnimationData down = Animation(Run::UI::TrainingEnemy::ANIM_NAME_DOWN, 0.8f);
        PartKey fall0 = Key(0);
        fall0.rotation = 0;
        fall0.y = -40;
        PartKey fall1 = Key(0.8f);
        fall1.rotation = -80;
        fall1.y = -110;
        down.timelines.push_back(PartTimeline{.part = 0, .keys = {fall0, fall1}});
        return std::make_shared<const SkeletonData>(std::move(parts),
                                                    std::vector<AnimationData>{wait, damage, down});
    }();
    return data;
}

// A turning glow behind a drop or a friendship gain, or a burst behind a rank-up badge.
std::shared_ptr<const SkeletonData> LightSkeleton(const char* animation, float size, Color color,
                                                  bool burst) {
    // Unlike TargetSkeleton, this makes new data on each call, since the arguments vary. The
    // callers keep the result in a static local to share it.
    std::vector<PartData> parts{Part("glow", -1, size, size, 0, 0, color, 0)};
    AnimationData light = Animation(animation, burst ? 0.6f : 2.0f);
    PartKey from = Key(0);
    PartKey to = Key(light.duration);
    // The burst grows from 0.4 to 1.4 of its size while it fades out: a light of 160 goes from 64
    // to 224. The last key keeps the colour and takes only the alpha to 0.
    if (burst) {
        from.scaleX = from.scaleY = 0.4f;
        to.scaleX = to.scaleY = 1.4f;
        to.color = Color{color.r, color.g, color.b, 0};
    } else {
        from.rotation = 0;
        // A full turn ends at the angle it began with, so the glow can loop smoothly.
        to.rotation = 360;
    }
    light.timelines.push_back(PartTimeline{.part = 0, .keys = {from, to}});
    return std::make_shared<const SkeletonData>(std::move(parts), std::vector<AnimationData>{light});
}

SkeletonGraphic& AddSkeleton(GameObject& parent, std::string name, const Place& place,
                             std::shared_ptr<const SkeletonData> data) {
    GameObject& object = AddPanel(parent, std::move(name), place);
    auto& graphic = object.AddComponent<SkeletonGraphic>();
    // The figures and lights are decoration and must not catch presses meant for what lies under
    // them.
    graphic.SetRaycastTarget(false);
    graphic.Initialize(std::move(data));
    return graphic;
}

// The path names the object to animate below the animator's own. It has to match the name that
// AddBanner gives its picture, "Banner".
AnimationTrack Track(const char* path, TrackProperty property, std::vector<Keyframe> keys) {
    AnimationTrack track;
    track.path = path;
    track.property = property;
    track.keys = std::move(keys);
    return track;
}

// Waits hidden; "in" drops the banner in with a pop, holds it and fades it out.
AnimatorStateData BannerIn(const char* name, float length) {
    // Rises in the first 0.25 s and fades in the last 0.3 s. The length must be more than 0.55 for
    // the keys to stay in order; with a length of 2 they fall at 0, 0.25, 1.7 and 2.
    AnimatorStateData in;
    in.name = name;
    in.length = length;
    in.tracks.push_back(
        Track("Banner", TrackProperty::Alpha,
              {Keyframe{0, {0}}, Keyframe{0.25f, {1}}, Keyframe{length - 0.3f, {1}}, Keyframe{length, {0}}}));
    // Shrinks from 1.6 to full size in the same 0.25 s as the fade-in, so the pop and the fade end
    // together.
    in.tracks.push_back(
        Track("Banner", TrackProperty::Scale,
              {Keyframe{0, {1.6f, 1.6f, 1}}, Keyframe{0.25f, {1, 1, 1}}, Keyframe{length, {1, 1, 1}}}));
    return in;
}

// The hidden state, listed first in each banner's controller. It is left by the trigger "in"
// alone, as no exit time is set; the state it leads to has the same name as the trigger, so each
// controller must contain a state called "in".
AnimatorStateData BannerWait() {
    AnimatorStateData wait;
    wait.name = "Wait";
    wait.tracks.push_back(Track("Banner", TrackProperty::Alpha, {Keyframe{0, {0}}}));
    wait.transitions.push_back(
        StateTransition{.to = "in", .trigger = std::string("in"), .exitTime = std::nullopt});
    return wait;
}

// Each controller is registered only if its name isn't taken yet, so calling this again changes
// nothing and a controller registered earlier under that name is kept. The start and complete
// banners share the same states and length; the trespassing one has a state of its own for
// leaving.
void RegisterBannerAnimators() {
    if (!AnimatorControllers::Find(TRAINING_START_ANIMATOR)) {
        AnimatorControllerData data;
        data.states = {BannerWait(), BannerIn("in", TRAINING_BANNER_LENGTH)};
        AnimatorControllers::Register(TRAINING_START_ANIMATOR, std::move(data));
    }
    if (!AnimatorControllers::Find(TRAINING_COMPLETE_ANIMATOR)) {
        AnimatorControllerData data;
        data.states = {BannerWait(), BannerIn("in", TRAINING_BANNER_LENGTH)};
        AnimatorControllers::Register(TRAINING_COMPLETE_ANIMATOR, std::move(data));
    }
    if (!AnimatorControllers::Find(TRAINING_TRESPASSING_ANIMATOR)) {
        // "in" goes on by itself to the out state the run waits for.
        AnimatorStateData in;
        in.name = "in";
        // The scale track below runs to 0.5 s, so this length must not be shorter or the bounce is
        // cut off.
        in.length = TRESPASSING_IN_LENGTH;
        in.tracks.push_back(Track("Banner", TrackProperty::Alpha, {Keyframe{0, {0}}, Keyframe{0.2f, {1}}}));
        // Lands from double size at 0.2 s, swells to 1.1 at 0.35 s and settles at 0.5 s, which
        // sets the intruder's banner apart from the plain pop of the others.
        in.tracks.push_back(Track("Banner", TrackProperty::Scale,
                                  {Keyframe{0, {2, 2, 1}}, Keyframe{0.2f, {1, 1, 1}},
                                   Keyframe{0.35f, {1.1f, 1.1f, 1}}, Keyframe{0.5f, {1, 1, 1}}}));
        // No trigger, only an exit time, so no caller has to ask for the next state. The name here
        // must equal the out state's name below.
        in.transitions.push_back(
            StateTransition{.to = "e_training_here_out", .trigger = std::nullopt, .exitTime = 1.0f});
        AnimatorStateData out;
        out.name = "e_training_here_out";
        out.length = TRESPASSING_OUT_LENGTH;
        // Starts at alpha 1, where the in state ended, so the change of state can't be seen.
        out.tracks.push_back(
            Track("Banner", TrackProperty::Alpha, {Keyframe{0, {1}}, Keyframe{TRESPASSING_OUT_LENGTH, {0}}}));
        AnimatorControllerData data;
        data.states = {BannerWait(), std::move(in), std::move(out)};
        AnimatorControllers::Register(TRAINING_TRESPASSING_ANIMATOR, std::move(data));
    }
}

// The animator sits on a root and moves the child called "Banner", which carries the canvas group
// that the alpha tracks drive. The controller is given by name, so RegisterBannerAnimators has to
// run before a banner is built.
Platform::Animation::Animator& AddBanner(GameObject& parent, std::string name, const char* controller,
                                         std::string text, Color back) {
    GameObject& root = AddPanel(parent, std::move(name));
    GameObject& banner = AddImage(root, "Banner", Place::At({1920, 220}), back).GetGameObject();
    // Hidden from the start, so the banner can't flash up before the animator has applied its
    // waiting state.
    banner.AddComponent<Platform::UI::CanvasGroup>().SetAlpha(0);
    Label(banner, "Text", Place::Fill(), std::move(text), 110);
    auto& animator = root.AddComponent<Platform::Animation::Animator>();
    animator.SetController(controller);
    return animator;
}

// ---- The run --------------------------------------------------------------------------------

Run::UI::TrainingGauge& BuildSegment(GameObject& root, Vector2 size, Color on) {
    // One segment of a gauge, used both for the run's progress and for the target's HP; only the
    // size and the lit colour differ. The lit picture is added second and so covers the unlit one
    // of the same size.
    MakeRect(root, Place::At(size));
    Platform::UI::Image& off = AddImage(root, "Off", Place::Fill(), SEGMENT_OFF);
    Platform::UI::Image& lit = AddImage(root, "On", Place::Fill(), on);
    auto& gauge = root.AddComponent<Run::UI::TrainingGauge>();
    gauge.SetParts({.onImage = &lit, .offImage = &off});
    return gauge;
}

void BuildEnemy(GameObject& root) {
    // The root carries TARGET_PLACE itself, so its parent must be centred on the field, as
    // EnemyRoot is.
    MakeRect(root, Place::At({260, 400}, TARGET_PLACE));
    auto& group = root.AddComponent<Platform::UI::CanvasGroup>();
    SkeletonGraphic& figure = AddSkeleton(root, "Figure", Place::At({260, 400}), TargetSkeleton());
    root.AddComponent<Run::UI::TrainingEnemy>().SetParts({.canvasGroup = &group, .enemyAnim = &figure});
}

void BuildDropItem(GameObject& root) {
    MakeRect(root, Place::At({90, 90}));
    auto& group = root.AddComponent<Platform::UI::CanvasGroup>();
    // Made for the first drop and kept, so the drops that follow share one skeleton.
    static const auto light =
        LightSkeleton(Run::UI::DropItem::EFFECT_ANIM_NAME, 120, {1, 0.95f, 0.5f, 0.6f}, false);
    SkeletonGraphic& effect = AddSkeleton(root, "Effect", Place::At({120, 120}), light);
    // The item and the card picture lie on the same spot and both are handed to the widget. They
    // are added after the light, which at 120 shows around either of them.
    Platform::UI::Image& item = AddImage(root, "Item", Place::At({70, 70}), {0.3f, 0.75f, 0.4f, 1});
    Platform::UI::Image& card = AddImage(root, "Card", Place::At({56, 78}), {0.35f, 0.5f, 0.95f, 1});
    root.AddComponent<Run::UI::DropItem>().SetParts(
        {.itemImage = &item, .cardImage = &card, .effect = &effect, .canvasGroup = &group});
}

void BuildCritical(GameObject& root) {
    // Stands 160 above its parent. Under CriticalRoot, which is at the target's place, that is -40
    // + 160 = 120 in the field.
    MakeRect(root, Place::At({420, 110}, {0, 160}));
    AddImage(root, "Image", Place::Fill(), {1, 1, 1, 1});
    Label(root, "Text", Place::Fill(), "CRITICAL!", 72, {0.95f, 0.2f, 0.15f, 1});
}

// The index must be 0, 1 or 2: it picks the place without a check, and the object's name counts
// from 1.
Run::UI::TrainingCharacter& BuildCharacter(GameObject& parent, int index) {
    const Vector2 at = CHARACTER_PLACES[index];
    GameObject& root =
        AddPanel(parent, "Character" + std::to_string(index + 1), Place::At(CHARACTER_SIZE, at));
    // The roots of one unit are bare points to hang things on. The scale is set on this one, so
    // the figure is shrunk while the icon and the speech bubble keep their size.
    GameObject& figure = AddPanel(root, "CharacterRoot", Place::At({1, 1}, {0, -60}));
    figure.GetTransform().SetLocalScale({FIGURE_SCALE, FIGURE_SCALE, 1});
    GameObject& effect = AddPanel(root, "EffectRoot", Place::At({1, 1}, {0, 0}));
    // The attack point is a child of the fighter, so the fighter's own place is taken off again.
    // For the first fighter it is 430 - 200 + 330 = 560 and -40 - 60 = -100, which in the field is
    // (230, -40). All three get that same spot, 200 to the left of the target.
    GameObject& attack =
        AddPanel(root, "AttackPos", Place::At({1, 1}, {TARGET_PLACE.x - 200 - at.x, TARGET_PLACE.y - at.y}));
    Platform::UI::Image& icon = AddImage(root, "Icon", Place::At({96, 96}, {-120, 150}), Color::White());
    GameObject& bubble =
        AddImage(root, "Speech", Place::At({460, 100}, {60, 230}), {1, 1, 1, 0.95f}).GetGameObject();
    auto& bubbleGroup = bubble.AddComponent<Platform::UI::CanvasGroup>();
    Platform::UI::Text& line = Label(bubble, "Text", Place::Fill(), {}, 30, Color::Black());
    auto& speech = bubble.AddComponent<Run::UI::TrainingSpeech>();
    speech.SetParts({.speechText = &line, .canvasGroup = &bubbleGroup});
    // Comes after SetParts, so that the speech starts with its text and its group already in
    // place.
    speech.Init();
    auto& character = root.AddComponent<Run::UI::TrainingCharacter>();
    character.SetParts({.iconImage = &icon,
                        .speech = &speech,
                        .characterRoot = &figure,
                        .effectRoot = &effect,
                        .attackPos = &attack});
    return character;
}

// Lays the panel down from back to front: floor, status strip, field, controls, banners. The
// widgets are built first and the panel component is added at the end, when there is something to
// hand to it.
Run::UI::TrainingMainPanel& BuildRunPanel(GameObject& parent) {
    GameObject& object = AddPanel(parent, "TrainingMainPanel");
    auto& group = object.AddComponent<Platform::UI::CanvasGroup>();
    AddImage(object, "Floor", Place::At({1920, 300}, {0, -390}), FIELD_FLOOR);

    GameObject& top =
        AddImage(object, "Status", Place::At({1920, 150}, {0, 465}), PANEL_BACK).GetGameObject();
    Label(top, "ProgressLabel", Place::At({200, 50}, {-820, 30}), "進行度", 32);
    GameObject& left = AddPanel(top, "GaugeLeft", Place::At({430, 50}, {-480, 30}));
    GameObject& right = AddPanel(top, "GaugeRight", Place::At({430, 50}, {-40, 30}));
    // Five segments of 78 and four gaps of 10 make 430, exactly the width of a half. The left half
    // ends at -265 and the right one starts at -255, so the gap between them is also 10 and the
    // two read as one bar of ten.
    for (GameObject* half : {&left, &right}) {
        auto& row = half->AddComponent<Platform::UI::HorizontalLayoutGroup>();
        row.SetSpacing(10);
        // The row must not resize its children here: the segments bring their own 78 by 44, which
        // the sum above depends on.
        row.SetChildControlWidth(false);
        row.SetChildControlHeight(false);
        for (int i = 0; i < 5; ++i)
            BuildSegment(AddPanel(*half, "Segment" + std::to_string(i + 1)), {78, 44}, SEGMENT_ON);
    }
    auto& gauge = top.AddComponent<Run::UI::TrainingGaugeList>();
    gauge.SetParts({.gaugeLeft = &left, .gaugeRight = &right});
    Label(top, "CrashLabel", Place::At({220, 50}, {-820, -35}), "撃破数", 32);
    Platform::UI::Text& crash = Label(top, "CrashCount", Place::At({160, 60}, {-640, -35}), "0", 36);
    Label(top, "ItemLabel", Place::At({220, 50}, {-400, -35}), "獲得数", 32);
    Platform::UI::Text& items = Label(top, "ItemCount", Place::At({200, 60}, {-210, -35}), "0", 36);
    // A bare point at the place of the item count, given to the drop list as its collection
    // target. If the count moves, this has to move with it.
    GameObject& collect = AddPanel(top, "CollectionTarget", Place::At({1, 1}, {-210, -35}));

    GameObject& field = AddPanel(object, "Field");
    // First in the field, so it darkens the floor but lies behind the target and the fighters. It
    // starts switched off and is handed to the panel.
    GameObject& skillBg =
        AddImage(field, "SkillBg", Place::Fill(), {0.05f, 0.02f, 0.15f, 0.6f}).GetGameObject();
    skillBg.SetActive(false);
    // Made before the fighters, so that a fighter at the target is drawn over it.
    GameObject& enemyRoot = AddPanel(field, "EnemyRoot");
    std::vector<Run::UI::TrainingCharacter*> characters;
    for (int i = 0; i < 3; ++i)
        characters.push_back(&BuildCharacter(field, i));
    // This holder and the next are empty points at the target's place, under which effects and the
    // critical sign can be put without working out a position.
    GameObject& effectRoot = AddPanel(field, "EffectRoot", Place::At({1, 1}, TARGET_PLACE));
    GameObject& criticalRoot = AddPanel(field, "CriticalRoot", Place::At({1, 1}, TARGET_PLACE));

    GameObject& hp =
        AddImage(field, "EnemyHp", Place::At({420, 40}, {TARGET_PLACE.x, TARGET_PLACE.y + 250}), PANEL_BACK)
            .GetGameObject();
    auto& hpGroup = hp.AddComponent<Platform::UI::CanvasGroup>();
    GameObject& hpContent = AddPanel(hp, "Content", Place::At({400, 26}));
    // Here the row does size its children, the reverse of the progress gauge: however many
    // segments are added, they share the width of 400. Ten of them with gaps of 4 would be (400 -
    // 36) / 10 = 36.4 wide, so the template's own 30 by 26 gives way.
    auto& hpRow = hpContent.AddComponent<Platform::UI::HorizontalLayoutGroup>();
    hpRow.SetSpacing(4);
    hpRow.SetChildControlWidth(true);
    hpRow.SetChildForceExpandWidth(true);
    hpRow.SetChildControlHeight(true);
    hpRow.SetChildForceExpandHeight(true);
    auto& hpGauge = hp.AddComponent<Run::UI::EnemyHpGaugeList>();
    hpGauge.SetParts({.content = &hpContent, .gauge = TRAINING_HP_SEGMENT, .canvasGroup = &hpGroup});

    GameObject& drops = AddPanel(field, "DropItemList", Place::At({1, 1}, TARGET_PLACE));
    GameObject& dropContent = AddPanel(drops, "Content", Place::At({1, 1}));
    // The drops start at the target and this point is at (370, -330), 60 to its left and on the
    // floor, which covers -540 to -240.
    GameObject& dropPos = AddPanel(field, "DropPos", Place::At({1, 1}, {TARGET_PLACE.x - 60, -330}));
    auto& dropList = drops.AddComponent<Run::UI::TrainingDropItemList>();
    dropList.SetParts({.collectionTarget = &collect, .dropPos = &dropPos, .content = &dropContent});

    // Added after the field so that the buttons stay above it. They lie on the right part of the
    // status strip, at the same height of 465, clear of the progress gauge, which ends at 175.
    GameObject& controls = AddPanel(object, "Controls");
    const ButtonParts speed =
        AddButton(controls, "SpeedButton", Place::At({200, 90}, {640, 465}), "2倍速", ButtonRole::Secondary);
    // The toggle is put on the button's own object and is given its looks when it is created. Its
    // two sprites are made here, one for each state.
    auto& toggle = speed.button->GetGameObject().AddComponent<::VRDA::UI::Component::Button::ToggleButton>(
        ::VRDA::UI::Component::Button::ToggleButton::Looks{.button = speed.button,
                                                           .targetImage = speed.image,
                                                           .text = speed.label,
                                                           .onImage = Solid({0.95f, 0.55f, 0.15f, 1}),
                                                           .offImage = Solid({0.85f, 0.86f, 0.9f, 1})});
    const ButtonParts pause = AddButton(controls, "PauseButton", Place::At({200, 90}, {850, 465}), "一時停止",
                                        ButtonRole::Secondary);

    // The banners come after the controls and are thus drawn over everything else in the panel.
    // Their waiting state keeps them hidden until they are triggered.
    auto& start = AddBanner(object, "TrainingStart", TRAINING_START_ANIMATOR, "TRAINING START", BANNER_BACK);
    auto& complete =
        AddBanner(object, "TrainingComplete", TRAINING_COMPLETE_ANIMATOR, "TRAINING COMPLETE", BANNER_BACK);
    auto& trespassing = AddBanner(object, "TrainingTrespassing", TRAINING_TRESPASSING_ANIMATOR,
                                  "乱入者が現れた！", INTRUDER_BACK);

    auto& panel = object.AddComponent<Run::UI::TrainingMainPanel>();
    panel.SetPanelParts({.canvasGroup = &group});
    // The target, the drops and the critical sign go in as template names, which
    // RegisterTrainingLayouts registers. The list of fighters is moved and is empty here
    // afterwards.
    panel.SetParts({.itemCountText = &items,
                    .crashCountText = &crash,
                    .characterList = std::move(characters),
                    .effectRoot = &effectRoot,
                    .enemyRoot = &enemyRoot,
                    .enemy = TRAINING_ENEMY,
                    .itemList = &dropList,
                    .item = TRAINING_DROP_ITEM,
                    .trainingGauge = &gauge,
                    .enemyHpGauge = &hpGauge,
                    .speedToggle = &toggle,
                    .trainingStart = &start,
                    .trainingComplete = &complete,
                    .trainingTrespassing = &trespassing,
                    .skillBgObject = &skillBg,
                    .criticalPrefab = TRAINING_CRITICAL,
                    .criticalRoot = &criticalRoot});
    // Added once the panel exists, because the listener holds a reference to it. The button is
    // inside the panel's own tree. The call's result is dropped on purpose, hence the cast.
    pause.button->OnClick().AddListener([&panel] { (void)panel.OnClickPauseButton(); });
    return panel;
}

// Dialogs over a paused run: their animators run on unscaled time, so they open at time scale 0.
void Unscaled(const DialogFrameParts& frame) {
    // A frame may come without an animator, and then there is nothing to change.
    if (frame.animator)
        frame.animator->SetUpdateMode(Platform::Animation::Animator::UpdateMode::UnscaledTime);
}

Scene::Common::Dialog::TripleButtonDialog& BuildPauseDialog(GameObject& parent) {
    constexpr Vector2 window{1100, 500};
    constexpr Vector2 button{300, 100};
    GameObject& root = AddPanel(parent, "PauseDialog");
    auto& dialog = root.AddComponent<Scene::Common::Dialog::TripleButtonDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = window, .withMessage = false});
    Unscaled(frame);
    BindDialogFrame(dialog, frame);
    // The row stands at -250 + 100 = -150, as the title's ButtonRowY would place it. The side
    // buttons are 330 from the middle, which leaves 30 between neighbours and 70 to the window's
    // edges.
    const float y = -window.y / 2 + button.y;
    const float x = button.x + 30;
    const ButtonParts left =
        AddButton(*frame.window, "LeftButton", Place::At(button, {-x, y}), {}, ButtonRole::Secondary);
    const ButtonParts center =
        AddButton(*frame.window, "CenterButton", Place::At(button, {0, y}), {}, ButtonRole::Secondary);
    const ButtonParts right = AddButton(*frame.window, "RightButton", Place::At(button, {x, y}));
    // The buttons have no captions of their own; the dialog gets the labels with them to fill in.
    dialog.SetButtonParts({.leftButton = left.button,
                           .rightButton = right.button,
                           .centerButton = center.button,
                           .leftButtonText = left.label,
                           .rightButtonText = right.label,
                           .centerButtonText = center.label});
    return dialog;
}

// Like the pause dialog but with two buttons, and its frame keeps the message. The row is at -300
// + 100 = -200, and the pair stands at -200 and 200 with 80 between.
Scene::Common::Dialog::DoubleButtonDialog& BuildRetireDialog(GameObject& parent) {
    constexpr Vector2 window{1000, 600};
    constexpr Vector2 button{320, 100};
    GameObject& root = AddPanel(parent, "RetireConfirmDialog");
    auto& dialog = root.AddComponent<Scene::Common::Dialog::DoubleButtonDialog>();
    const DialogFrameParts frame = AddDialogFrame(root, {.windowSize = window});
    Unscaled(frame);
    BindDialogFrame(dialog, frame);
    const float y = -window.y / 2 + button.y;
    const float x = button.x / 2 + 40;
    const ButtonParts left =
        AddButton(*frame.window, "LeftButton", Place::At(button, {-x, y}), {}, ButtonRole::Secondary);
    const ButtonParts right = AddButton(*frame.window, "RightButton", Place::At(button, {x, y}));
    dialog.SetButtonParts({.leftButton = left.button,
                           .rightButton = right.button,
                           .leftButtonText = left.label,
                           .rightButtonText = right.label});
    return dialog;
}

void BuildRunScene(GameObject& root) {
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    Platform::UI::Image& bg = AddImage(root, "Bg", Place::Fill(), Color::White());
    Run::UI::TrainingMainPanel& panel = BuildRunPanel(root);
    const ButtonParts debug = AddButton(root, "DebugResultButton", Place::At({240, 80}, {820, 360}), "結果へ",
                                        ButtonRole::Secondary);
    // Hidden and so not pressable until it is switched on. The scene manager is given the object
    // itself, so it can do that.
    debug.button->GetGameObject().SetActive(false);
    // Both dialogs are added after the panel and so cover the run. The confirm dialog is above the
    // pause dialog and can open over it.
    auto& pause = BuildPauseDialog(root);
    auto& confirm = BuildRetireDialog(root);
    // The scene manager has an object of its own under the root and is created last, when the
    // panel and dialogs it needs are ready.
    auto& scene = GameObject::Create("SceneManager", &root)->AddComponent<Run::SceneManager>();
    scene.SetSceneParts({.debugResultButton = &debug.button->GetGameObject(),
                         .bgImage = &bg,
                         .trainingMainPanel = &panel,
                         .trainingPauseDialog = &pause,
                         .retireConfirmDialog = &confirm});
    debug.button->OnClick().AddListener([&scene] { (void)scene.OnClickResultButton(); });
}

// ---- The result -----------------------------------------------------------------------------

Result::UI::ResultRank& BuildRank(GameObject& parent, std::string name, const Place& place, bool withExp) {
    GameObject& root = AddImage(parent, std::move(name), place, PANEL_BACK).GetGameObject();
    // All places in the panel are worked out from this width, since the same builder serves the
    // player's 900 and the fighters' 520.
    const float w = place.size.x;
    // The top row: the rank, the bar, and at its right end the rank-up badge, inside the panel.
    const Vector2 badgeSize{150, 44};
    // Keeps the badge's right edge 10 inside the panel. At a width of 520 its centre is 260 - 10 -
    // 75 = 175 and it ends at 250.
    const Vector2 badgeAt{w / 2 - 10 - badgeSize.x / 2, 30};
    Label(root, "RankLabel", Place::At({110, 44}, {-w / 2 + 65, 30}), "RANK", 28);
    Platform::UI::Text& rank = Label(root, "Rank", Place::At({80, 70}, {-w / 2 + 150, 30}), "1", 44);
    // The bar takes what is left between the rank and the badge, with 10 free on each side. At 520
    // it runs from -60 to 90 and is 150 wide; at 900 it runs from -250 to 280. A width of 370 or
    // less would leave it nothing.
    const float barLeft = -w / 2 + 200;
    const float barRight = badgeAt.x - badgeSize.x / 2 - 10;
    GameObject& bar =
        AddImage(root, "Bar", Place::At({barRight - barLeft, 26}, {(barLeft + barRight) / 2, 30}),
                 SEGMENT_OFF)
            .GetGameObject();
    GameObject& fillRoot = AddPanel(bar, "FillRoot", Place::Fill());
    Platform::UI::Image& fill = AddImage(fillRoot, "Fill", Place::Fill(), SEGMENT_ON);
    // Scaled from its left end, so the scale is the fill.
    fill.GetGameObject().GetRectTransform()->SetPivot({0, 0.5f});
    // Covers the whole bar, over the fill, and is hidden through its group. The gauge gets the
    // group, so it can fade the cover without touching the fill.
    GameObject& max = AddImage(bar, "Max", Place::Fill(), {1, 1, 1, 0.9f}).GetGameObject();
    auto& maxGroup = max.AddComponent<Platform::UI::CanvasGroup>();
    maxGroup.SetAlpha(0);
    auto& gauge = bar.AddComponent<Result::UI::RankGauge>();
    gauge.SetParts({.gaugeImage = &fill, .gaugeMax = &maxGroup});
    // The badge fades in by its colour (white at a rising alpha), so its red is the picture's.
    Platform::UI::Image& badge = AddImage(root, "RankUp", Place::At(badgeSize, badgeAt), Color::White());
    badge.SetSprite(SolidSprite({0.95f, 0.3f, 0.2f, 1}, 4, 4));
    AddWordsOn(badge, "RANK UP!", {.fontSize = 26, .color = Color::White()});
    GameObject& effectRoot = AddPanel(root, "EffectRoot", Place::At({1, 1}, badgeAt));
    Result::UI::ResultRank::Parts parts{.rankUpImage = &badge,
                                        .rankGauge = &gauge,
                                        .effectRoot = &effectRoot,
                                        .effectPrefab = TRAINING_RANK_UP_LIGHT};
    parts.rankText = &rank;
    // Without this the exp parts are not set, and the widget has a rank, a bar and a badge only.
    if (withExp) {
        // The gained exp and the exp to the next rank share one row: both groups have the same
        // place and size. Each has a canvas group of its own, so that one can be shown while the
        // other is hidden. Being centred in the panel, they can use the same offsets from w.
        GameObject& exp = AddPanel(root, "ExpGroup", Place::At({w - 40, 54}, {0, -28}));
        parts.expGroup = &exp.AddComponent<Platform::UI::CanvasGroup>();
        parts.addExpText = &Label(exp, "AddExp", Place::At({260, 54}, {-w / 2 + 160, 0}), "＋0", 32,
                                  Color::White(), Platform::UI::TextAnchor::MiddleLeft);
        parts.bonusExpText = &Label(exp, "BonusExp", Place::At({200, 54}, {-w / 2 + 380, 0}), {}, 28,
                                    {1, 0.85f, 0.3f, 1}, Platform::UI::TextAnchor::MiddleLeft);
        parts.bonusIconImage =
            &AddImage(exp, "BonusIcon", Place::At({44, 44}, {-w / 2 + 40, 0}), {1, 0.85f, 0.3f, 1});
        // Laid out from the right end, where the gained exp starts from the left. At 520 the
        // number ends at 130 + 90 = 220, 20 inside the group.
        GameObject& next = AddPanel(root, "NextExpGroup", Place::At({w - 40, 54}, {0, -28}));
        parts.nextExpGroup = &next.AddComponent<Platform::UI::CanvasGroup>();
        Label(next, "NextLabel", Place::At({120, 54}, {w / 2 - 300, 0}), "NEXT", 28);
        parts.nextExpText = &Label(next, "NextExp", Place::At({180, 54}, {w / 2 - 130, 0}), {}, 32,
                                   Color::White(), Platform::UI::TextAnchor::MiddleRight);
    }
    auto& widget = root.AddComponent<Result::UI::ResultRank>();
    widget.SetParts(std::move(parts));
    return widget;
}

Result::UI::ResultIntimacy& BuildIntimacy(GameObject& parent) {
    // Close under the rank, its light no wider than the heart's row needs, so that the heart and the
    // light turning behind it stay clear of TAP SCREEN below.
    GameObject& root = AddPanel(parent, "Intimacy", Place::At({380, 70}, {0, -75}));
    auto& group = root.AddComponent<Platform::UI::CanvasGroup>();
    // One skeleton for the three fighters' rows.
    static const auto light =
        LightSkeleton(Result::UI::ResultIntimacy::EFFECT_ANIM_NAME, 90, {1, 0.55f, 0.7f, 0.5f}, false);
    // The widget moves its light from the centre of the light's parent, and the light belongs
    // behind the heart: it hangs from a holder at the heart's place.
    GameObject& effectRoot = AddPanel(root, "EffectRoot", Place::At({90, 90}, {-140, 0}));
    // In the result panel the light's centre is at -330 - 75 = -405. Its half diagonal is about
    // 64, so while turning it reaches down to about -469, and TAP SCREEN begins at -474. A bigger
    // light would run into the words.
    SkeletonGraphic& effect = AddSkeleton(effectRoot, "Effect", Place::At({90, 90}), light);
    // Added after the light's holder, so the heart is drawn in front.
    AddImage(root, "Heart", Place::At({56, 56}, {-140, 0}), {0.95f, 0.35f, 0.5f, 1});
    Label(root, "Label", Place::At({140, 54}, {-40, 0}), "親密度", 28, Color::White());
    Platform::UI::Text& value = Label(root, "Value", Place::At({100, 64}, {80, 0}), "0", 34);
    Platform::UI::Text& bonus =
        Label(root, "Bonus", Place::At({110, 54}, {170, 0}), {}, 26, {1, 0.85f, 0.3f, 1});
    Platform::UI::Image& bonusImage =
        AddImage(root, "BonusImage", Place::At({36, 36}, {170, 36}), {1, 0.85f, 0.3f, 1});
    auto& intimacy = root.AddComponent<Result::UI::ResultIntimacy>();
    intimacy.SetParts({.intimacyText = &value,
                       .bonusText = &bonus,
                       .bonusImage = &bonusImage,
                       .effect = &effect,
                       .canvasGroup = &group});
    return intimacy;
}

Result::UI::ResultPanel& BuildResultPanel(GameObject& parent) {
    GameObject& object = AddPanel(parent, "ResultPanel");
    // The pictures have a tree of their own, apart from the UI, so that the UI's canvas group can
    // fade the texts and gauges and leave the fighters visible.
    GameObject& pictures = AddPanel(object, "Pictures");
    std::vector<GameObject*> roots;
    std::vector<Platform::UI::Image*> images;
    for (int i = 0; i < 3; ++i) {
        // The slots stand at -560, 0 and 560. The picture is one level further down in ImageRoot,
        // so the root given to the panel can be moved while the slot keeps the place.
        GameObject& slot = AddPanel(pictures, "Slot" + std::to_string(i + 1),
                                    Place::At({400, 500}, {-560.0f + 560 * i, 30}));
        GameObject& root = AddPanel(slot, "ImageRoot");
        images.push_back(&AddImage(root, "Image", Place::Fill(), Color::White()));
        roots.push_back(&root);
    }
    GameObject& ui = AddPanel(object, "UI");
    auto& uiGroup = ui.AddComponent<Platform::UI::CanvasGroup>();
    Result::UI::ResultRank& player = BuildRank(ui, "PlayerRank", Place::At({900, 130}, {-480, 455}), true);
    std::vector<Result::UI::ResultFighter*> fighters;
    for (int i = 0; i < 3; ++i) {
        // Uses the same x steps as the pictures, so each gauge stands under its fighter. At 520
        // wide the gauges keep 40 between them.
        GameObject& slot =
            AddPanel(ui, "Fighter" + std::to_string(i + 1), Place::At({520, 300}, {-560.0f + 560 * i, -330}));
        Result::UI::ResultRank& rank = BuildRank(slot, "Rank", Place::At({520, 130}, {0, 30}), true);
        Result::UI::ResultIntimacy& intimacy = BuildIntimacy(slot);
        auto& fighter = slot.AddComponent<Result::UI::ResultFighter>();
        // Joins the two trees: the i-th gauge gets the i-th picture, so both loops must run over
        // the same fighters in the same order.
        fighter.SetParts(
            {.gauge = &rank, .intimacy = &intimacy, .image = images[static_cast<std::size_t>(i)]});
        fighters.push_back(&fighter);
    }
    GameObject& balloon =
        AddImage(ui, "Speech", Place::At({760, 150}, {520, 440}), {1, 1, 1, 0.95f}).GetGameObject();
    Platform::UI::Text& speech = Label(balloon, "Text", Place::At({720, 130}), {}, 32, Color::Black());
    // The win and lose signs share one place. The panel gets both, and they would cover each other
    // if shown together.
    Platform::UI::Image& win = AddImage(ui, "Win", Place::At({500, 160}, {0, 250}), {0.95f, 0.75f, 0.2f, 1});
    Label(win.GetGameObject(), "Text", Place::Fill(), "WIN", 100);
    Platform::UI::Image& lose = AddImage(ui, "Lose", Place::At({500, 160}, {0, 250}), {0.3f, 0.35f, 0.5f, 1});
    Label(lose.GetGameObject(), "Text", Place::Fill(), "LOSE", 100);
    // Wholly on the screen, under the fighters' closeness rows, and taller than its line (a line
    // taller than its box is not drawn).
    Platform::UI::Image& tap = AddImage(object, "TapScreen", Place::At({440, 62}, {0, -505}), {1, 1, 1, 0});
    AddWordsOn(tap, "TAP SCREEN", {.fontSize = 40, .color = {0.1f, 0.1f, 0.2f, 1}});
    // Added after the UI and the words, so it lies on top and takes presses anywhere on the panel.
    // Anything pressable added to this panel later has to come after it.
    const ButtonParts screen = AddTapArea(object, "FullScreenButton", Place::Fill());
    auto& panel = object.AddComponent<Result::UI::ResultPanel>();
    // The two lists are moved into the panel. The fighters' pictures were already read from images
    // above, which stays local.
    panel.SetParts({.playerRank = &player,
                    .fighters = std::move(fighters),
                    .fighterImageRoots = std::move(roots),
                    .speechText = &speech,
                    .winImage = &win,
                    .loseImage = &lose,
                    .tapScreenImage = &tap,
                    .fullScreenButton = screen.button,
                    .uiCanvasGroup = &uiGroup});
    screen.button->OnClick().AddListener([&panel] { (void)panel.OnClickFullScreenButton(); });
    return panel;
}

void BuildResultScene(GameObject& root) {
    MakeRect(root);
    root.AddComponent<Platform::UI::Canvas>();
    Platform::UI::Image& bg = AddImage(root, "Bg", Place::Fill(), Color::White());
    Result::UI::ResultPanel& panel = BuildResultPanel(root);
    // Makes a dialog from its template under the scene's root and returns the wanted component, or
    // null if there is no object or it lacks that component. The type appears only in the result
    // and can't be deduced, so the calls have to spell out the operator.
    auto find = [&root]<class T>(const char* name) {
        GameObject* object = Platform::Engine::Templates::Instantiate(name, &root);
        return object ? object->GetComponent<T>() : nullptr;
    };
    // The dialogs are made after the panel and so lie above it. Their templates belong to the card
    // layouts and must be registered before this scene is built.
    auto* player = find.template operator()<Scene::Dialog::PlayerRankUpDialog>(Card::PLAYER_RANK_UP_DIALOG);
    auto* fighter =
        find.template operator()<Scene::Dialog::FighterRankUpDialog>(Card::FIGHTER_RANK_UP_DIALOG);
    auto* story = find.template operator()<Scene::Common::StoryOpenDialog>(Card::STORY_OPEN_DIALOG);
    auto* items = find.template operator()<Scene::Dialog::ResultItemAcquisitionDialog>(
        Card::RESULT_ITEM_ACQUISITION_DIALOG);
    auto& scene = GameObject::Create("SceneManager", &root)->AddComponent<Result::SceneManager>();
    // The pointers from the templates are passed on unchecked, so a missing template shows up here
    // as a null dialog.
    scene.SetSceneParts({.bgImage = &bg,
                         .trainingResultPanel = &panel,
                         .playerRankUpDialog = player,
                         .characterRankUpDialog = fighter,
                         .storyOpenDialog = story,
                         .itemDialog = items});
}

}  // namespace

// The controllers go first, because building a run scene refers to them by name. The templates may
// come in any order: a builder looks up other templates only when it runs, not when it is
// registered.
void RegisterTrainingLayouts() {
    RegisterBannerAnimators();
    Platform::Engine::Templates::Register(TRAINING_ENEMY, BuildEnemy);
    Platform::Engine::Templates::Register(TRAINING_DROP_ITEM, BuildDropItem);
    // Wrapped in a lambda because a template builder takes just the root, while BuildSegment also
    // wants a size and a colour.
    Platform::Engine::Templates::Register(TRAINING_HP_SEGMENT, [](GameObject& root) {
        BuildSegment(root, {30, 26}, HP_ON);
    });
    Platform::Engine::Templates::Register(TRAINING_CRITICAL, BuildCritical);
    // A burst and not a turning glow, as the last argument says. The skeleton is made when the
    // first light is built and is then reused.
    Platform::Engine::Templates::Register(TRAINING_RANK_UP_LIGHT, [](GameObject& root) {
        MakeRect(root, Place::At({160, 160}));
        static const auto light =
            LightSkeleton(Result::UI::ResultRank::EFFECT_ANIM_NAME, 160, {1, 0.9f, 0.4f, 0.8f}, true);
        AddSkeleton(root, "Light", Place::At({160, 160}), light);
    });
    Platform::Engine::Templates::Register(TRAINING_MAIN_SCENE, BuildRunScene);
    Platform::Engine::Templates::Register(TRAINING_RESULT_SCENE, BuildResultScene);
    // Both scenes use one string as scene code and as template name. The loaders capture nothing
    // and instantiate without a parent, so each load builds a new tree.
    Platform::Engine::SceneManager::RegisterScene(
        TRAINING_MAIN_SCENE, [] { Platform::Engine::Templates::Instantiate(TRAINING_MAIN_SCENE); });
    Platform::Engine::SceneManager::RegisterScene(
        TRAINING_RESULT_SCENE, [] { Platform::Engine::Templates::Instantiate(TRAINING_RESULT_SCENE); });
    RegisterTrainingListLayouts();
}

// Opens the result panel's builder to other code, without the canvas, background, dialogs and
// scene manager of the full scene. The panel belongs to the parent's tree, so the reference is
// good only as long as that lives.
Result::UI::ResultPanel& AddResultPanel(GameObject& parent) {
    return BuildResultPanel(parent);
}

}  // namespace VRDA::UI::Layout::Training
