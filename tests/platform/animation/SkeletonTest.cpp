/*
 * Checks skeletons from their JSON through playback to drawing. Most tests step a bare player by
 * hand and compare its poses and a journal of callbacks; the component tests run a graphic and a
 * particle system under a headless host, where frames drive them. The same small fighter is used
 * for playback and for the mesh.
 */
#include <gmock/gmock.h>

#include "platform/animation/ParticleSystem.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/Time.h"

namespace Platform::Animation::Testing {
namespace {

using ::testing::ElementsAre;

// The parts are numbered in the order written: body 0, arm 1, anchor 2. The draw order puts the
// arm before the body, the anchor has no image, and the events of "idle" are written latest first,
// so that sorting and filtering show in the results.
constexpr const char* FIGHTER = R"({
  "parts": [
    {"name": "body", "image": "body", "width": 100, "height": 200, "drawOrder": 1},
    {"name": "arm", "parent": "body", "image": "arm", "width": 20, "height": 80, "x": 40, "y": 50, "drawOrder": 0},
    {"name": "anchor"}
  ],
  "animations": [
    {"name": "idle", "duration": 1.0,
     "timelines": [{"part": "arm", "keys": [{"time": 0, "rotation": 0}, {"time": 1, "rotation": 90}]}],
     "events": [{"time": 0.75, "name": "late"}, {"time": 0.25, "name": "early", "int": 3, "string": "se_hit"}]},
    {"name": "attack", "duration": 0.5,
     "timelines": [{"part": "body", "keys": [{"time": 0, "x": 0, "color": "#FFFFFFFF"}, {"time": 0.5, "x": 100, "color": "#FF000080"}]}]}
  ]
})";

// Completions and events go into one journal, so a test can check their order against each other
// and not only their number.
class SkeletonTest : public ::testing::Test {
protected:
    SkeletonTest() {
        player.Initialize(SkeletonData::Parse(FIGHTER));
        player.State().complete = [this](TrackEntry& e) {
            journal.push_back("complete:" + e.animation->name);
        };
        player.State().event = [this](TrackEntry&, const EventData& e) { journal.push_back(e.name); };
    }
    SkeletonPlayer player;
    std::vector<std::string> journal;
};

TEST_F(SkeletonTest, LoopsCompleteEachPassWithEventsInTimelineOrderWhateverTheStep) {
    player.State().SetAnimation(0, "idle", true);
    player.Step(0.5f);
    EXPECT_THAT(journal, ElementsAre("early"));
    // Crosses late at 0.75, the end at 1, early at 1.25, late at 1.75, the end at 2 and early at
    // 2.25. A single large step must report all of them in that order.
    player.Step(2.0f);  // 0.5 -> 2.5 in one update
    EXPECT_THAT(journal,
                ElementsAre("early", "late", "complete:idle", "early", "late", "complete:idle", "early"));

    journal.clear();
    player.SetTimeScale(3);
    // 0.25 s at triple speed is 0.75. The last event lies exactly at 3.25, so the end of a step
    // counts as part of it.
    player.Step(0.25f);  // 2.5 -> 3.25
    EXPECT_THAT(journal, ElementsAre("late", "complete:idle", "early"));
}

TEST_F(SkeletonTest, AOneShotCompletesOnceAndHoldsItsLastPose) {
    // The entry has a callback of its own beside the one on the state, and both must run for the
    // same completion.
    auto entry = player.State().SetAnimation(1, "attack", false);
    int completions = 0;
    entry->complete = [&](TrackEntry&) { ++completions; };
    player.Step(0.25f);
    EXPECT_NEAR(player.GetSkeleton().Poses()[0].x, 50, 1e-4);
    // Steps well past the 0.5 s length, twice, to show that a finished entry neither completes
    // again nor lets go of its pose.
    player.Step(1.0f);
    player.Step(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(journal, ElementsAre("complete:attack"));
    EXPECT_NEAR(player.GetSkeleton().Poses()[0].x, 100, 1e-4);

    player.State().SetEmptyAnimation(1, 0);  // back to the set-up pose
    player.Step(0.1f);
    EXPECT_EQ(player.GetSkeleton().Poses()[0].x, 0);
    EXPECT_TRUE(player.State().GetCurrent(1)->IsEmpty());
    // An empty animation is accepted above with 0 as its second argument; 0.2 is refused.
    EXPECT_THROW(player.State().SetEmptyAnimation(1, 0.2f), ArgumentOutOfRangeException);
    EXPECT_THROW(player.State().SetAnimation(5, "idle", true), ArgumentOutOfRangeException);
    EXPECT_THROW(player.State().SetAnimation(0, "missing", true), ArgumentException);
}

// The player's lookup answers an unknown name with the first animation, so a caller can't use it
// to test whether a name exists. Setting an unknown animation on a track throws instead.
TEST_F(SkeletonTest, LookupsFallBackToTheFirstAnimation) {
    EXPECT_EQ(player.FindAnimation("attack")->name, "attack");
    EXPECT_EQ(player.FindAnimation("missing")->name, "idle");
    EXPECT_EQ(player.Duration("attack"), 0.5f);
    EXPECT_EQ(player.EventCount("idle"), 2);
    EXPECT_EQ(player.Data().FindAnimation("idle")->events.front().stringValue, "se_hit");  // sorted by time
}

TEST_F(SkeletonTest, PartsFollowTheirParentsAndTheTintMultipliesTheirColour) {
    player.State().SetAnimation(0, "idle", true);
    player.State().SetAnimation(1, "attack", false);
    // The two tracks move different parts, so both results show at once.
    player.Step(0.5f);  // arm at 45 degrees; body moved to x 100 and tinted
    Skeleton& skeleton = player.GetSkeleton();
    const Engine::Vector3 armOrigin = skeleton.WorldMatrix(1).MultiplyPoint({0, 0, 0});
    // The body's 100 plus the arm's own offset of 40. The arm's rotation turns it about its origin
    // and so does not move this point.
    EXPECT_NEAR(armOrigin.x, 140, 1e-3);
    EXPECT_NEAR(armOrigin.y, 50, 1e-3);
    skeleton.SetColor({1, 1, 1, 0.5f});
    const UI::Color body = skeleton.PartColor(0);
    EXPECT_NEAR(body.g, 0, 1e-5);
    // The key's alpha of 80 hex is about 0.5, and the skeleton's 0.5 halves it again.
    EXPECT_NEAR(body.a, 0.25f, 0.01f);
    // Part indices, not names: the arm, the body, then the anchor, which states no draw order.
    EXPECT_THAT(skeleton.DrawOrder(), ElementsAre(1, 0, 2));
}

// Covers a wrong top level, a part without a name, an unknown parent, a number given as a string,
// a timeline for an unknown part and text that is no JSON.
TEST(SkeletonDataTest, MalformedSkeletonsAreRefused) {
    for (const char* text :
         {"[]", "{\"parts\": [{\"image\": \"x\"}]}", "{\"parts\": [{\"name\": \"a\", \"parent\": \"b\"}]}",
          "{\"parts\": [{\"name\": \"a\", \"x\": \"1\"}]}",
          "{\"animations\": [{\"name\": \"a\", \"timelines\": [{\"part\": \"z\"}]}]}", "not json"}) {
        EXPECT_THROW(SkeletonData::Parse(text), FormatException) << text;
    }
}

TEST(SkeletonComponentTest, GraphicDrawsImagePartsInOrderWithPremultipliedColour) {
    Engine::HeadlessHost host;
    host.BootEmptyScene();
    auto& graphic = Engine::GameObject::CreateUI("Fighter")->AddComponent<SkeletonGraphic>();
    graphic.Initialize(SkeletonData::Parse(FIGHTER));
    graphic.GetSkeleton().SetAlpha(0.5f);
    graphic.State().SetAnimation(0, "idle", true);
    host.Step();
    EXPECT_EQ(graphic.MaterialName(), SkeletonGraphic::SHADER);
    const auto& mesh = graphic.Mesh();
    // Two parts with images, six vertices each. The anchor has none and adds nothing.
    ASSERT_EQ(mesh.size(), 12u);
    EXPECT_THAT(graphic.DrawnParts(), ElementsAre(1, 0));
    // Premultiplied colour scales red, green and blue by alpha too: white at 0.5 becomes 128 in
    // all four channels.
    EXPECT_EQ(mesh[0].color, UI::Color32(128, 128, 128, 128));
}

TEST(ParticleTest, AOneShotSystemGoesAfterItsDurationInGameTime) {
    Engine::HeadlessHost host;
    host.BootEmptyScene();
    Engine::GameObject* object = Engine::GameObject::Create("Sparks");
    auto& particles = object->AddComponent<ParticleSystem>();
    particles.Main().duration = 1;
    particles.Main().startLifetime = 0.5f;
    particles.Main().emissionRate = 30;
    particles.Main().stopAction = ParticleSystem::StopAction::Destroy;
    // A weak reference, because the system destroys its own object and the raw pointer can't tell
    // whether that has happened.
    const Engine::WeakRef<Engine::GameObject> alive(object);
    // At double scale a frame is 1/15 s of game time. On the unscaled clock, 16 frames would be
    // only about 0.53 s and the system would still be emitting.
    Engine::Time::SetTimeScale(2);
    host.Step(5);
    EXPECT_GT(particles.Particles().size(), 0u);
    EXPECT_TRUE(particles.IsEmitting());
    host.Step(11);  // 16 frames at double speed: over the duration, still some particles
    // The stop action waits for the particles: emission is over after about 1.07 s, yet the object
    // lives on until the last of them has used up its 0.5 s.
    EXPECT_FALSE(particles.IsEmitting());
    EXPECT_TRUE(alive);
    host.Step(9);  // 1.5 s of game time: the last particles died
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace Platform::Animation::Testing
