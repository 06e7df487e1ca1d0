/*
 * Plays scripted fights through the replay screen frame by frame and watches positions, HP, the
 * field's transform and the outcome change. Each test hands a FightPlaybackWorld a list of attack
 * results and six starting HP values, then steps it with Until, whose condition doubles as the
 * per-frame recorder. The last attack in each list ends the fight, so a replay reaches its
 * outcome. Where a test needs the fighters at rest first, it waits for the pause button, which
 * appears once the opening is over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/ui/scene/battle/bat002/FightPlaybackWorld.h"
#include "ui/scene/battle/bat002/ui/BattleFieldRoot.h"

// How the replay moves the fighters and the field's camera in time, and how long it lets the end stand.
namespace VRDA::UI::Scene::Battle::BAT002::Testing {
namespace {

using Platform::Engine::Vector3;

// Starting HP by position value, the player's three first and then the enemy's, so index 3 is the
// enemy leader's 500 and index 5 the enemy third's 2000.
const std::vector<std::int32_t> TIMELINE_HP{500, 400, 300, 500, 900, 2000};

// Its 600 damage is above the enemy leader's 500 HP, and the flags mark the target as fallen and
// the fight as ended.
AttackResult TimelineFinish() {
    return Hit(P::PlayerLeader, S::Normal1, {{P::EnemyLeader, 600, true}}, true);
}

// Compares x and y only, within 0.01; z plays no part in the answer.
bool Near(const Vector3& a, const Vector3& b) {
    return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
}

// The first of the sp skills.
constexpr S TIMELINE_SP_SKILL = Domain::Fight::SkillNumber::Members[4];

// Where the layout puts the sp camera of a position: for one target, or for a whole team.
Vector3 CameraAnchor(const FightPlaybackWorld& fight, P position, bool wholeTeam) {
    const std::string path = "Pivots/Pivot" + std::to_string(Domain::Fight::Position::Value(position)) +
                             (wholeTeam ? "/SpSkillAllCamera" : "/SpSkillCamera");
    const Platform::Engine::GameObject* anchor = fight.Stage().GetGameObject().Find(path);
    // A throw rather than ASSERT, because GoogleTest's fatal assertions need a function returning
    // void; it still fails the running test.
    if (anchor == nullptr)
        throw std::runtime_error("no " + path + " on the stage");
    return anchor->GetTransform().LocalPosition();
}

Platform::Engine::Transform& FieldOf(const FightPlaybackWorld& fight) {
    return fight.Screen()->GetSceneParts().effectManager->GetParts().battleFieldRoot->GetTransform();
}

// In the first case the enemy leader strikes back with 700 against 500 HP, so the fight ends after
// the attacker has gone home; in the second the attacker's own blow ends it.
TEST(FightReplayTimelinesTest, AnAttackerApproachesItsTargetAndWalksBackUnlessItsAttackEndedTheFight) {
    struct Case {
        const char* name;
        std::vector<AttackResult> fight;
        bool staysAtTarget;
    };
    const AttackResult first = Hit(P::PlayerLeader, S::Normal1, {{P::EnemyLeader, 10, false}});
    const AttackResult enemyFinish = Hit(P::EnemyLeader, S::Normal1, {{P::PlayerLeader, 700, true}}, true);
    for (const Case& c : {Case{"an attack the target survives", {first, enemyFinish}, false},
                          Case{"the attack that ends the fight", {TimelineFinish()}, true}}) {
        SCOPED_TRACE(c.name);
        FightPlaybackWorld fight;
        fight.Enter(c.fight, SixFighters(TIMELINE_HP));
        ASSERT_TRUE(fight.Until([&] { return fight.Ui().GetParts().pauseButton->ActiveSelf(); }, 600));
        const UI::MiniCharacter& attacker = fight.At(P::PlayerLeader);
        const Vector3 home = attacker.OriginPos();
        const Vector3 target = fight.Stage().GetAttackPosition(P::EnemyLeader);
        // The frame the attacker stood at its target, and the frame the target was first hit.
        int reached = -1;
        int hit = -1;
        int frame = 0;
        // Each index keeps its first sighting only, guarded by the -1 start, while the loop runs
        // on to the outcome so that the final position can be read.
        ASSERT_TRUE(fight.Until([&] {
            ++frame;
            if (reached < 0 && Near(attacker.CurrentPosition(), target))
                reached = frame;
            if (hit < 0 && fight.At(P::EnemyLeader).HP() < TIMELINE_HP[3])
                hit = frame;
            return fight.Screen()->Outcome().has_value();
        }));
        // Without this check a reached of -1 would pass the comparison below, being less than any
        // hit frame.
        ASSERT_GE(reached, 0) << "the attacker never reached its target";
        ASSERT_GE(hit, 0);
        EXPECT_LE(reached, hit) << "the attack is struck from the target, after the approach";
        EXPECT_TRUE(Near(attacker.CurrentPosition(), c.staysAtTarget ? target : home));
    }
}

TEST(FightReplayTimelinesTest, AnSpSkillZoomsOntoItsTargetsAndTheCameraComesBackAfterIt) {
    struct Case {
        const char* name;
        std::vector<DamageInfo> damages;
        float scale;
    };
    for (const Case& c :
         {Case{"one target", {{P::EnemyThird, 10, false}}, 2.0f},
          Case{"every target",
               {{P::EnemySecond, 10, false}, {P::EnemyThird, 10, false}, {P::EnemyLeader, 10, false}},
               1.6f}}) {
        SCOPED_TRACE(c.name);
        FightPlaybackWorld fight;
        // The attacker starts with 100 power and this attack takes 100, so a power of 0 later
        // shows that the action was paid for.
        const AttackResult sp = Hit(P::PlayerLeader, TIMELINE_SP_SKILL, c.damages, false, -100);
        fight.Enter({sp, TimelineFinish()}, SixFighters(TIMELINE_HP, 100));
        ASSERT_TRUE(fight.Until([&] { return fight.Ui().GetParts().pauseButton->ActiveSelf(); }, 600));
        Platform::Engine::Transform& field = FieldOf(fight);
        const Vector3 origin = field.LocalPosition();
        const Vector3 originScale = field.LocalScale();
        const Vector3 camera = CameraAnchor(fight, c.damages.front().Position(), c.damages.size() > 1);
        float widest = originScale.x;
        Vector3 atWidest = origin;
        bool zoomedBeforeTheHits = false;
        // Until the sp action is over: its gauge spent and the camera back where it was.
        ASSERT_TRUE(fight.Until([&] {
            // Only a strictly larger scale is recorded, so the position and the HP check end up
            // belonging to the first frame at full zoom, not to a later one after the hits.
            if (field.LocalScale().x > widest) {
                widest = field.LocalScale().x;
                atWidest = field.LocalPosition();
                zoomedBeforeTheHits = fight.At(c.damages.front().Position()).HP() ==
                                      TIMELINE_HP[static_cast<std::size_t>(
                                          Domain::Fight::Position::Value(c.damages.front().Position()))];
            }
            // The first condition keeps the wait from ending before the zoom, when the scale still
            // equals its origin.
            return widest > originScale.x && field.LocalScale().x == originScale.x &&
                   fight.At(P::PlayerLeader).Power() == 0;
        }));
        EXPECT_FLOAT_EQ(widest, c.scale);
        // The field moves against the camera: an anchor at x 100 under scale 1.6 puts the field at
        // -160, which brings that anchor to the parent's origin.
        EXPECT_TRUE(Near(atWidest, Vector3{-camera.x * c.scale, -camera.y * c.scale, 0}))
            << atWidest.x << "," << atWidest.y;
        EXPECT_TRUE(zoomedBeforeTheHits) << "the camera zooms once the motion ends, before the hits land";
        EXPECT_TRUE(Near(field.LocalPosition(), origin)) << "the reset puts the field back";
        ASSERT_TRUE(fight.UntilReported());
        EXPECT_FLOAT_EQ(field.LocalScale().x, originScale.x) << "the next attack zooms nothing";
    }
}

TEST(FightReplayTimelinesTest, ASecondAttackEventInOneMotionStartsNoSecondHitPhase) {
    // The first normal motion of every fighter strikes "attack" twice: the damage lands once.
    FightPlaybackWorld fight;
    fight.Enter({Hit(P::PlayerLeader, S::Normal1, {{P::EnemyThird, 10, false}}), TimelineFinish()},
                SixFighters(TIMELINE_HP));
    ASSERT_TRUE(fight.UntilReported());
    // 2000 - 10 = 1990; a second hit phase would leave 1980. The finishing attack strikes the
    // leader and does not touch this value.
    EXPECT_EQ(fight.At(P::EnemyThird).HP(), TIMELINE_HP[5] - 10);
}

TEST(FightReplayTimelinesTest, TheEndStandsTwoSecondsOfGameTimeSoOneAtDoubleSpeed) {
    struct Case {
        bool isDouble;
        double seconds;
    };
    for (const Case& c : {Case{false, 2.0}, Case{true, 1.0}}) {
        SCOPED_TRACE(c.isDouble ? "double speed" : "normal speed");
        FightPlaybackWorld fight;
        // Set before Enter, so the answer is in place before the screen can ask for the saved
        // speed.
        fight.facades.Fight().OnLoad.AnswerAlways(Response<bool>::Success(c.isDouble));
        fight.Enter({TimelineFinish()}, SixFighters(TIMELINE_HP));
        Effect::EffectManager& effects = *fight.Screen()->GetSceneParts().effectManager;
        // The replay is over once the fallen enemy lies knocked out and the knock-out effect has played.
        ASSERT_TRUE(fight.Until(
            [&] { return fight.At(P::EnemyLeader).IsKnockOutState() && !effects.IsPlayingKOEffect(); }));
        EXPECT_EQ(fight.Manager().CurrentTimeScale(), c.isDouble ? 2.0f : 1.0f);
        int frames = 0;
        ASSERT_TRUE(fight.Until([&] {
            if (fight.Screen()->Outcome().has_value())
                return true;
            // Counts host frames, which double speed does not shorten: with frames of 1/30 s, two
            // game seconds are about 60 frames at scale 1 and 30 at scale 2. Three frames of slack
            // absorb the edges.
            ++frames;
            return false;
        }));
        EXPECT_NEAR(frames * fight.world.Host().FrameSeconds(), c.seconds,
                    3 * fight.world.Host().FrameSeconds())
            << frames << " frames";
    }
}

}  // namespace
}  // namespace VRDA::UI::Scene::Battle::BAT002::Testing
