/*
 * Plays a fight screen on a stepped host and checks the pieces that present it: yell effects,
 * faces, sounds, shakes, flashes, fades and cut-ins. A fixture enters a fight, skips the start
 * sequence and gives access to the effect manager, status views and sound source. The tests start
 * effect coroutines or call views directly, advance the host by frames, then read object state
 * back. A coroutine runs up to its first wait inside StartCoroutine, so some checks follow with no
 * step between. Frame limits count 30 frames to the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/AnimationState.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/ui/scene/battle/bat002/FightPlaybackWorld.h"
#include "ui/scene/battle/bat002/effect/Fade.h"
#include "ui/scene/battle/bat002/effect/KOEffect.h"
#include "ui/scene/battle/bat002/ui/BattleFieldRoot.h"
#include "ui/scene/battle/bat002/ui/CutInLayers.h"
#include "ui/scene/battle/bat002/ui/FighterStatusView.h"
#include "ui/scene/battle/bat002/ui/PauseDialog.h"
#include "ui/scene/battle/bat002/ui/PlayerEffectLayers.h"
#include "ui/scene/battle/bat002/ui/YellButton.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Battle::BAT002::Testing {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Time;
using Face = UI::FighterStatusView::FaceType;
using Yell = FighterResourceData::YellData;

// The lowest value is 300, so the thirty hits of 1 point that Presented queues, 30 points
// together, can't bring a fighter down while a test is looking.
const std::vector<std::int32_t> HP{500, 400, 300, 500, 900, 2000};

// A fight past its skipped start sequence, with the battle controls up and a long run of light
// normal attacks still to come, so that the screen stays while a test looks at its pieces.
class Presented {
public:
    // The order matters: the fight is entered first, since the skip button belongs to the effect
    // manager of the entered screen. The wait for the pause button then marks the point where the
    // controls are up, and 300 frames is its upper limit.
    explicit Presented(const Presentation& shown = {}) {
        std::vector<AttackResult> results(30, Hit(P::PlayerLeader, S::Normal1, {{P::EnemyThird, 1, false}}));
        results.push_back(Hit(P::PlayerLeader, S::Normal1, {{P::EnemyLeader, 600, true}}, true));
        fight.Enter(std::move(results), SixFighters(HP, 0, shown));
        Effects().OnClickSkipButton();
        fight.Until([&] { return fight.Ui().GetParts().pauseButton->ActiveSelf(); }, 300);
    }
    // The time scale is static and outlives the fixture. A test that stops halfway through a lift
    // would otherwise leave it at 0 and freeze game time for the tests that follow.
    ~Presented() { Time::SetTimeScale(1); }

    Effect::EffectManager& Effects() const {
        return *FightPlaybackWorld::Screen()->GetSceneParts().effectManager;
    }
    UI::FighterStatusView& View(P position) const { return *fight.Ui().GetFighterStatusView(position); }
    Platform::Audio::AudioSource& Se() const {
        return *fight.world.Root().Sound()->GetReferences().seAudioSource;
    }
    void Step(int frames = 1) { fight.world.Host().Step(frames); }

    FightPlaybackWorld fight;
};

TEST(FightPresentationTest, ThreeQuickTapsMakeThreeTapEffectsAndTheButtonRestsOnceAfterTheLast) {
    Presented shown;
    auto& button = *shown.Effects().GetParts().menuGroup->GetParts().yellButton;
    const Platform::Animation::Animator& animator =
        *button.GetGameObject().GetComponent<Platform::Animation::Animator>();
    // The three taps come in one frame with no step between them, so their effects overlap and
    // must be held side by side rather than replace one another.
    for (int tap = 0; tap < 3; ++tap)
        shown.Effects().PlayYellButtonEffect();
    EXPECT_EQ(button.PlayingEffects().size(), 3u);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().shortName, "tap");
    int rests = 0;
    std::string last = "tap";
    for (int frame = 0; frame < 60; ++frame) {
        shown.Step();
        const std::string now = animator.GetCurrentAnimatorStateInfo().shortName;
        // Counts entries into the state, not frames spent in it: comparing with the previous
        // frame's name keeps a rest of several frames at one. A rest after each tap would give 3
        // here.
        if (now != last && now == "restart") {
            ++rests;
            EXPECT_TRUE(button.PlayingEffects().empty()) << "not before the last effect has gone";
        }
        last = now;
    }
    EXPECT_EQ(rests, 1);
    EXPECT_TRUE(button.PlayingEffects().empty());
}

TEST(FightPresentationTest, AFullYellGaugeSoundsEachTimeItIsShownAndAnAlmostFullOneNever) {
    Presented shown;
    shown.fight.SoundFor(Project::SoundManager::FIGHT_GAUGE_YELL_SE_NAME);
    UI::FighterStatusView& view = shown.View(P::PlayerLeader);
    struct Case {
        std::vector<std::int32_t> gauges;
        std::size_t sounds;
        bool ring;
    };
    // The second case sends 100 twice and expects two sounds, so a full gauge sounds again even
    // when its value hasn't changed. 95 and 99 stay below the limit and give neither sound nor
    // ring.
    for (const Case& c : {Case{{95, 99}, 0, false}, Case{{100, 100}, 2, true}}) {
        shown.Step(10);
        // The ring is hidden by hand first, so that its state after the updates comes from this
        // case alone.
        view.GetParts().yellMaxCircleEffect->SetActive(false);
        // The counter runs on over the whole fight, so only the difference across the updates
        // belongs to the case.
        const std::size_t before = shown.Se().OneShotsStarted();
        for (const std::int32_t gauge : c.gauges)
            view.UpdateYellGaugeAndPlayEffect(gauge);
        EXPECT_EQ(shown.Se().OneShotsStarted() - before, c.sounds);
        EXPECT_EQ(view.GetParts().yellMaxCircleEffect->ActiveSelf(), c.ring);
        // Unscaled time keeps the heart beating while a lift holds the time scale at 0.
        EXPECT_EQ(view.GetParts().heartAnimator->GetUpdateMode(),
                  Platform::Animation::Animator::UpdateMode::UnscaledTime);
    }
    // The last case left the ring showing, and 40 frames, about 1.3 s, are enough for its
    // animation to run out and hide it.
    shown.Step(40);
    EXPECT_FALSE(view.GetParts().yellMaxCircleEffect->ActiveSelf())
        << "the ring hides at its animation's end";
}

TEST(FightPresentationTest, TheLiftLastsASecondOfRealTimeTakesEveryTapAndPutsThePanelBack) {
    Presentation lines;
    lines.yells = Infrastructure::Data::List<Yell>{std::make_shared<const Yell>("がんばれ！", "yell_voice")};
    lines.faces = {"face", "face_yell", "face_low", "face_skill"};
    Presented shown(lines);
    Battle::BattleManager& manager = shown.fight.Manager();
    UI::FighterStatusView& view = shown.View(P::PlayerSecond);
    GameObject* parent = view.GetGameObject().Parent();
    // The place among the siblings is kept as well as the parent, because a panel can return to
    // the right parent and still stand in the wrong position there.
    const int index = view.GetGameObject().SiblingIndex();
    const auto* layer = shown.Effects().GetParts().playerYellMaxEffectLayer;

    // A second presentation, or the pause dialog, holds it until the fight runs again.
    manager.Pause();
    // Started while the manager is paused, so the coroutine has to wait. Ten frames later the
    // panel still hangs under its own parent, and the first frame after Resume moves it.
    const auto lift = shown.Effects().StartCoroutine(
        shown.Effects().PlayYellEffect(&manager, &shown.fight.Ui(), &shown.fight.At(P::PlayerSecond)));
    shown.Step(10);
    EXPECT_EQ(view.GetGameObject().Parent(), parent);
    manager.Resume();
    shown.Step();
    EXPECT_EQ(view.GetGameObject().Parent(), layer->GetParts().playerTeamRoot);
    // This pause is the lift's own, since the test has resumed the manager just before. The lift
    // also has to release it, which is checked after the end.
    EXPECT_TRUE(manager.IsPause);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_EQ(view.ShownFace(), Face::YellMax);

    GameObject& pause = *shown.fight.Ui().GetParts().pauseButton;
    shown.fight.world.Host().Tap(pause);
    EXPECT_FALSE(FightPlaybackWorld::Screen()->GetSceneParts().pauseDialog->GetGameObject().ActiveSelf())
        << "the dimming takes the tap";

    // The lift began in the single step after Resume. 25 more frames make about 0.83 s and it must
    // still run; 6 further frames make 31, about 1.03 s, and it must be over. With the time scale
    // at 0, a wait in game time would never end.
    shown.Step(25);
    EXPECT_TRUE(lift.IsRunning()) << "game time stands still, real time does not";
    shown.Step(6);
    EXPECT_FALSE(lift.IsRunning());
    EXPECT_FALSE(manager.IsPause);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(view.GetGameObject().Parent(), parent);
    EXPECT_EQ(view.GetGameObject().SiblingIndex(), index);
    EXPECT_FALSE(layer->GetParts().bgObject->ActiveSelf());
}

TEST(FightPresentationTest, AFighterWithoutYellLinesShowsNoLineButIsStillLifted) {
    Presented shown;  // the test fighters have no yell lines
    Battle::BattleManager& manager = shown.fight.Manager();
    UI::FighterStatusView& view = shown.View(P::PlayerLeader);
    // The manager isn't paused here, so the lift begins inside StartCoroutine and the panel has
    // moved before a single frame is stepped.
    shown.Effects().StartCoroutine(
        shown.Effects().PlayYellEffect(&manager, &shown.fight.Ui(), &shown.fight.At(P::PlayerLeader)));
    EXPECT_EQ(view.GetGameObject().Parent(),
              shown.Effects().GetParts().playerYellMaxEffectLayer->GetParts().playerTeamRoot);
    const GameObject& serifs = shown.Effects().GetParts().playerSerifEffectLayer->GetGameObject();
    for (std::size_t i = 0; i < serifs.ChildCount(); ++i)
        EXPECT_FALSE(serifs.GetChild(i)->ActiveSelf());
    // VoiceChannel gives null past the last channel, which ends the loop.
    for (int channel = 0; shown.fight.world.Root().Sound()->VoiceChannel(channel) != nullptr; ++channel)
        EXPECT_FALSE(shown.fight.world.Root().Sound()->VoiceChannel(channel)->IsPlaying());
    // 35 frames are about 1.17 s, past the one second that the lift lasts, so its pause must be
    // released by now.
    shown.Step(35);
    EXPECT_FALSE(manager.IsPause);
}

TEST(FightPresentationTest, TemporaryFacesGiveWayToTheFaceTheyInterrupted) {
    Presentation faces;
    faces.faces = {"face", "face_yell", "face_low", "face_skill"};
    Presented shown(faces);
    UI::FighterStatusView& view = shown.View(P::EnemyThird);
    struct Case {
        std::vector<Face> changes;
        Face after;
    };
    // The cases share one view and build on each other. Skill and YellMax are temporary, while
    // HpRow is a lasting face: the second case sets HpRow and then Skill, and reverting gives
    // HpRow. The third sets only YellMax and still expects HpRow, which the second case left
    // behind, so reordering the cases changes the results.
    for (const Case& c : {Case{{Face::Skill}, Face::Normal}, Case{{Face::HpRow, Face::Skill}, Face::HpRow},
                          Case{{Face::YellMax}, Face::HpRow}}) {
        for (const Face face : c.changes)
            view.ChangeFace(face);
        EXPECT_EQ(view.ShownFace(), c.changes.back());
        view.RevertFace();
        EXPECT_EQ(view.ShownFace(), c.after);
    }
}

// A hit event of an attack effect on the stage, by the skill's kind.
TEST(FightPresentationTest, HitsShakeTheFieldByTheSkillsKindAndAWhiteFlashHoldsItsFrames) {
    Presented shown;
    Effect::EffectManager& effects = shown.Effects();
    UI::BattleFieldRoot& field = *effects.GetParts().battleFieldRoot;
    GameObject& bg = *field.GetGameObject().FindChild("BgRoot");
    struct Case {
        S skill;
        bool shakes;
        bool background;
        float magnitude;
    };
    // The magnitude bounds the offset on one axis. A normal attack has 0, so the field may not
    // move at all; Skill1 has 40 and moves the background too; SpecialSkill1 has 80 and leaves the
    // background's local position alone.
    for (const Case& c : {Case{S::Normal1, false, false, 0}, Case{S::Skill1, true, true, 40},
                          Case{S::SpecialSkill1, true, false, 80}}) {
        SCOPED_TRACE(Domain::Fight::SkillNumber::Value(c.skill));
        shown.Step(10);
        // Positions are read anew for each case, ten frames after the hits of the case before, and
        // serve as the zero point for its offsets.
        const auto fieldAt = field.GetTransform().LocalPosition();
        const auto bgAt = bg.GetTransform().LocalPosition();
        auto entry = std::make_shared<Platform::Animation::TrackEntry>();
        std::vector<std::int32_t> hits;
        effects.SetEventAttackEffect(
            entry, c.skill, [&](std::int32_t hit) { hits.push_back(hit); }, nullptr, nullptr);
        // Calls the handler directly in place of a playing animation. The callback receives a
        // running hit number that starts at 0 for each SetEventAttackEffect call, hence 0 and 1 in
        // every case.
        for (int i = 0; i < 2; ++i)
            entry->event(*entry, Platform::Animation::EventData{.name = "hit", .stringValue = {}});
        EXPECT_EQ(hits, (std::vector<std::int32_t>{0, 1}));
        EXPECT_EQ(field.IsQuake(), c.shakes);
        const float moved = std::abs(field.GetTransform().LocalPosition().x - fieldAt.x) +
                            std::abs(field.GetTransform().LocalPosition().y - fieldAt.y);
        // The sum of both axes is compared, so the limit is twice the magnitude: 80 for a Skill1
        // shake of 40.
        EXPECT_LE(moved, 2 * c.magnitude);
        // A shake may stand at an offset of zero at this instant, and the background can't show a
        // move then. It therefore counts as expected only when the field itself has moved.
        EXPECT_EQ(
            bg.GetTransform().LocalPosition().x != bgAt.x || bg.GetTransform().LocalPosition().y != bgAt.y,
            c.background && moved > 0);
    }

    const Platform::UI::CanvasGroup& white = *effects.GetParts().whiteOutFade->GetParts().canvas;
    auto entry = std::make_shared<Platform::Animation::TrackEntry>();
    effects.SetEventAttackEffect(entry, S::Normal1, nullptr, nullptr, nullptr);
    // The event's string picks the colour and its integer the number of frames. Black must leave
    // the white canvas hidden.
    entry->event(*entry, Platform::Animation::EventData{.name = "bg", .intValue = 3, .stringValue = "black"});
    EXPECT_FALSE(white.GetGameObject().ActiveSelf());
    entry->event(*entry, Platform::Animation::EventData{.name = "bg", .intValue = 3, .stringValue = "white"});
    // Each pass checks before it steps, so the flash is seen in the frame of the event and after
    // the first and second steps. The third step ends it.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(white.GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(white.Alpha(), 1);
        shown.Step();
    }
    EXPECT_FALSE(white.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(white.Alpha(), 0);
}

TEST(FightPresentationTest, AnEnemysAttackEffectIsMirrored) {
    Presented shown;
    struct Case {
        P attacker;
        float x;
    };
    // Both attackers aim at the same enemy, so the sign of x can only come from the attacker's
    // side. The size of 1.5 is the one set on the result below.
    for (const Case& c : {Case{P::EnemySecond, -1.5f}, Case{P::PlayerThird, 1.5f}}) {
        AttackResult result = Hit(c.attacker, S::Normal1, {{P::EnemyLeader, 10, false}});
        result.SetAttackEffectData(Domain::Fight::Positioning::Character, "effect", 1.5f);
        auto* skeleton = shown.Effects().CreateBattleAttackEffect(
            "effect_normal", shown.fight.Stage().GetEffectParent(P::EnemyLeader), {0, 0, 0}, result);
        ASSERT_NE(skeleton, nullptr);
        // The scale is read from the root of the created instance under the effect parent, not
        // from the skeleton component's own object.
        const GameObject* instance = Effect::EffectManager::InstanceRoot(
            *skeleton, shown.fight.Stage().GetEffectParent(P::EnemyLeader));
        const auto scale = instance->GetTransform().LocalScale();
        EXPECT_FLOAT_EQ(scale.x, c.x);
        EXPECT_FLOAT_EQ(scale.y, 1.5f);
        EXPECT_FLOAT_EQ(scale.z, 0);
    }
}

TEST(FightPresentationTest, TheBattleControlsFadeOutStayingActiveAndASecondKnockOutEndsAtOnce) {
    Presented shown;
    Effect::EffectManager& effects = shown.Effects();
    // A fade of no duration finishes inside StartCoroutine, so the checks need no step. The button
    // turns invisible and stops taking input but remains active.
    effects.StartCoroutine(effects.FadeBattleUI(false, 0));
    GameObject& pause = *shown.fight.Ui().GetParts().pauseButton;
    EXPECT_TRUE(pause.ActiveSelf());
    EXPECT_FLOAT_EQ(pause.GetComponent<Platform::UI::CanvasGroup>()->Alpha(), 0);
    EXPECT_FALSE(pause.GetComponent<Platform::UI::CanvasGroup>()->Interactable());
    effects.StartCoroutine(effects.FadeBattleUI(true, 0));
    EXPECT_TRUE(pause.GetComponent<Platform::UI::CanvasGroup>()->Interactable());

    // The flag is set by hand to stand for a knock-out already under way. Play must then return
    // without touching the fade it is given, and the pause button's alpha stays at 1.
    effects.GetParts().koEffect->IsPlaying = true;
    const auto second =
        effects.StartCoroutine(effects.GetParts().koEffect->Play(effects.GetParts().battleUiFade));
    EXPECT_FALSE(second.IsRunning());
    EXPECT_FLOAT_EQ(pause.GetComponent<Platform::UI::CanvasGroup>()->Alpha(), 1) << "nothing faded";
    // The same rule one level up: PlayKO also returns at once while the manager's flag is set.
    // Both flags are cleared by hand afterwards, as no real effect is running that would do it.
    effects.SetIsPlayingKOEffect(true);
    EXPECT_FALSE(effects.StartCoroutine(effects.PlayKO()).IsRunning());
    effects.SetIsPlayingKOEffect(false);
    effects.GetParts().koEffect->IsPlaying = false;
}

// The cut-in layers over animator states of a test's own.
class CutInLayerTest : public ::testing::Test {
protected:
    // Registers a controller whose four cut-in states share one length and one list of events, so
    // a test needn't know which of them a layer plays. The name is unregistered first because
    // registrations outlast a test.
    static void Register(const char* name, std::vector<Platform::Animation::StateEvent> events,
                         float length = 0.3f) {
        Platform::Animation::AnimatorControllers::UnregisterForTesting(name);
        Platform::Animation::AnimatorStateData idle;
        idle.name = "idle";
        std::vector<Platform::Animation::AnimatorStateData> states{idle};
        for (const char* state : {"player_cutin", "enemy_cutin", "cutin_player", "cutin_enemy"}) {
            Platform::Animation::AnimatorStateData cut;
            cut.name = state;
            cut.length = length;
            cut.events = events;
            states.push_back(cut);
        }
        Platform::Animation::AnimatorControllerData data;
        data.states = std::move(states);
        Platform::Animation::AnimatorControllers::Register(name, std::move(data));
    }
    // The time is a fraction of the state's length: 0.5 in a state of 0.3 s fires at 0.15 s.
    static Platform::Animation::StateEvent At(float time, const char* function) {
        Platform::Animation::StateEvent event;
        event.normalizedTime = time;
        event.function = function;
        return event;
    }
    // Frames until the routine has ended, at most limit.
    int FramesUntilDone(const Platform::Engine::RoutineHandle& handle, int limit = 200) {
        int frames = 0;
        while (handle.IsRunning() && frames < limit) {
            shown.Step();
            ++frames;
        }
        return frames;
    }
    FighterResourceData::SspAttackData Ssp(std::string animation) const {
        return FighterResourceData::SspAttackData("effect_ssp", "必殺", "", "", "ssp_cutin", "effect_bg",
                                                  std::move(animation), S::SpecialSkill1);
    }
    AttackResult From(P attacker) const {
        return Hit(attacker, S::SpecialSkill1, {{P::PlayerLeader, 10, false}});
    }

    Presented shown;
};

TEST_F(CutInLayerTest, AnEnemySkillCutInDrawsOnlyTheEnemySideAndPlaysItsLine) {
    UI::SPCutInLayer& layer = *shown.Effects().GetParts().spCutInLayer;
    GameObject& root = layer.GetGameObject();
    auto* playerPicture = root.Find("Side/PlayerFighter")->GetComponent<Platform::UI::Image>();
    auto* enemyPicture = root.Find("Side/EnemyFighter")->GetComponent<Platform::UI::Image>();
    // The player's picture is compared with what it showed before, not with null, as it may
    // already hold a sprite.
    const auto before = playerPicture->GetSprite();
    const FighterResourceData::SpAttackData skill("effect_skill", "sp_name", "", "", "sp_cutin", S::Skill1);
    const auto play = shown.Effects().StartCoroutine(shown.Effects().PlaySPCutInEffect(
        Hit(P::EnemyThird, S::Skill1, {{P::PlayerLeader, 10, false}}), skill));
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(playerPicture->GetSprite(), before);
    EXPECT_NE(enemyPicture->GetSprite(), nullptr);
    EXPECT_EQ(layer.LineEffect(false)->State().GetCurrent(0), nullptr)
        << "the test skeleton has no line animation, so nothing plays on either side";
    EXPECT_LT(FramesUntilDone(play), 60);
    EXPECT_FALSE(root.ActiveSelf());
}

TEST_F(CutInLayerTest, TheSpCutInEndsWithWhicheverOfItsAnimatorAndBackgroundEndsLast) {
    UI::SSPCutInLayer& layer = *shown.Effects().GetParts().sspCutInLayer;
    auto& animator = *layer.GetGameObject().GetComponent<Platform::Animation::Animator>();
    struct Case {
        const char* name;
        std::vector<Platform::Animation::StateEvent> events;
        std::string background;  // "1_wait" lasts 1 s in the test skeleton
        int atLeast;
        int atMost;
    };
    // EndFirst finishes at 0.03 s, before its background would start at 0.15 s, so there is
    // nothing left to wait for. LongBackground starts a background of 30 frames after about one
    // frame and ends near 31, though its animator finishes at 0.3 s. Without events the cut-in
    // must still end, in a range that holds 0.3 s plus 1 s, or 39 frames.
    for (const Case& c :
         {Case{"EndFirst", {At(0.1f, "OnFinishAnime"), At(0.5f, "OnPlayBgEffect")}, "1_wait", 0, 3},
          Case{"LongBackground", {At(0.1f, "OnPlayBgEffect"), At(1, "OnFinishAnime")}, "1_wait", 28, 34},
          Case{"NoEndEvent", {}, "1_wait", 38, 42}}) {
        SCOPED_TRACE(c.name);
        // The controller has to be registered before SetController names it.
        Register(c.name, c.events);
        animator.SetController(c.name);
        const auto play = shown.Effects().StartCoroutine(layer.Play(From(P::EnemyLeader), Ssp(c.background)));
        EXPECT_FALSE(layer.GetParts().playerSkillObject->ActiveSelf());
        EXPECT_TRUE(layer.GetParts().enemySkillObject->ActiveSelf());
        const int frames = FramesUntilDone(play);
        EXPECT_GE(frames, c.atLeast);
        EXPECT_LE(frames, c.atMost);
        // One more frame passes before the children are counted, which leaves room for a
        // background that is removed only at the end of a frame.
        shown.Step();
        EXPECT_EQ(layer.GetParts().bgRootTransform->ChildCount(), 0u)
            << "each cut-in takes its background with it";
    }
}

}  // namespace
}  // namespace VRDA::UI::Scene::Battle::BAT002::Testing
