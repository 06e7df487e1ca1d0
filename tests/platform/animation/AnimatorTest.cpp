/*
 * Checks how an animator moves through its states: which clock drives it, when events fire, and
 * when triggers and exit times change the state. Apart from the clock test, which steps the host,
 * the state tests advance the animator by hand to put it at exact times. One two-state controller
 * serves them all, and the last test covers the registry that holds controllers by name.
 */
#include <gmock/gmock.h>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace Platform::Animation::Testing {
namespace {

using Engine::GameObject;
using ::testing::ElementsAre;

// idle (2 s, loops, event "beat" at 0.5) -> on trigger "go" -> enter (1 s) -> at exit time 1 -> idle.
AnimatorControllerData CutIn() {
    AnimatorStateData idle{
        "idle", 2, true, 1, {}, {{0.5f, "OnBeat", "half", 7, 0}}, {{"enter", "go", std::nullopt}}};
    AnimatorStateData enter{"enter", 1, false, 1, {}, {}, {{"idle", std::nullopt, 1.0f}}};
    // Every key holds four values whatever the property; a position here fills the first two and
    // leaves the others at 0.
    enter.tracks.push_back({"Panel", TrackProperty::Position, {{0, {0, 0, 0, 0}}, {1, {100, 50, 0, 0}}}});
    // The fade ends at 0.5, half-way through the movement, so the two tracks give different
    // fractions at the same moment.
    enter.tracks.push_back({"Panel", TrackProperty::Alpha, {{0, {0, 0, 0, 0}}, {0.5f, {1, 0, 0, 0}}}});
    return {{idle, enter}};
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        host.BootEmptyScene();
        GameObject* root = GameObject::Create("CutIn");
        panel = GameObject::Create("Panel", root);
        group = &panel->AddComponent<UI::CanvasGroup>();
        animator = &root->AddComponent<Animator>();
        animator->SetController(&data);
        // Joins both arguments into one string, so a single comparison such as "half:7" proves
        // that the two arrived together.
        animator->RegisterEventHandler("OnBeat", [this](const StateEvent& e) {
            beats.push_back(e.stringArgument + ":" + std::to_string(e.intArgument));
        });
    }

    // Declared before the host and so destroyed after it, as the animator in the scene is given a
    // pointer to it.
    AnimatorControllerData data = CutIn();
    std::vector<std::string> beats;
    Engine::HeadlessHost host;
    GameObject* panel = nullptr;
    UI::CanvasGroup* group = nullptr;
    Animator* animator = nullptr;
};

// Thirty frames are 1 s, or 0.5 of the 2 s state. Doubling the time scale gives 1.0 in normal
// mode, where the time is not wrapped at the end of a pass, while unscaled mode stays at 0.5 even
// at scale 0.
TEST_F(AnimatorTest, NormalisedTimeFollowsTheChosenClockAndTimeScale) {
    const struct {
        Animator::UpdateMode mode;
        float timeScale;
        float afterThirtyFrames;  // one second of frames on a two-second looping state
    } cases[] = {
        {Animator::UpdateMode::Normal, 1, 0.5f},       {Animator::UpdateMode::Normal, 2, 1.0f},
        {Animator::UpdateMode::Normal, 0, 0},          {Animator::UpdateMode::UnscaledTime, 0, 0.5f},
        {Animator::UpdateMode::UnscaledTime, 2, 0.5f},
    };
    for (const auto& c : cases) {
        animator->SetUpdateMode(c.mode);
        Engine::Time::SetTimeScale(c.timeScale);
        // Starts again from 0, so no case inherits the time of the one before it.
        animator->Play("idle");
        host.Step(30);
        const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_NEAR(info.normalizedTime, c.afterThirtyFrames, 1e-4)
            << static_cast<int>(c.mode) << " x" << c.timeScale;
        EXPECT_EQ(info.length, 2);
    }
}

TEST_F(AnimatorTest, EventsFireOncePerPassEvenWhenAFrameJumpsSeveral) {
    animator->Play("idle");
    animator->Advance(0.9f);  // 0.45: not yet
    EXPECT_TRUE(beats.empty());
    animator->Advance(0.2f);  // 0.55: the first pass
    EXPECT_THAT(beats, ElementsAre("half:7"));
    // From 0.55 to 3.55 the time crosses 1.5, 2.5 and 3.5, which adds three events to the first
    // one.
    animator->Advance(6.0f);  // 3.55: passes 2, 3 and 4, each once
    EXPECT_EQ(beats.size(), 4u);
    // Moves to about 3.8; the next event is not due before 4.5.
    animator->Advance(0.5f);
    EXPECT_EQ(beats.size(), 4u);
    animator->Play("idle", 0, 0.5f);  // an event at the entry time fires with the first advance
    animator->Advance(0.01f);
    EXPECT_EQ(beats.size(), 5u);
}

TEST_F(AnimatorTest, TriggersAndExitTimesMoveBetweenStatesThatAnswerToBothNames) {
    animator->Advance(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Base Layer.idle"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("idle"));
    animator->SetTrigger("go");
    // The advance that takes the trigger does not carry its 0.1 s into the new state, which
    // therefore stands at 0 below.
    animator->Advance(0.1f);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo();
    EXPECT_EQ(info.fullPath, "Base Layer.enter");
    EXPECT_EQ(info.shortName, "enter");
    EXPECT_EQ(info.normalizedTime, 0);

    // A quarter of the 1 s state gives x = 25 of 100, and alpha 0.25 / 0.5 = 0.5.
    animator->Advance(0.25f);  // the keyed tracks move the child
    EXPECT_NEAR(panel->GetTransform().LocalPosition().x, 25, 1e-3);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-5);
    // Now at 0.75, still short of the exit time of 1.
    animator->Advance(0.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("enter"));
    animator->Advance(0.5f);  // reaches its exit time
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("idle"));
    EXPECT_THROW(animator->Play("missing"), KeyNotFoundException);
    // Playing from a given time applies the pose at once: x is already 50 with no advance in
    // between.
    animator->Play("Base Layer.enter", 0, 0.5f);
    EXPECT_NEAR(panel->GetTransform().LocalPosition().x, 50, 1e-3);
}

// A name can be registered once, and a controller without states is refused. Looking up an unknown
// name gives null, whereas playing an unknown state throws.
TEST(AnimatorControllersTest, DataIsRegisteredOnceByName) {
    AnimatorControllers::Register("TestCutIn", CutIn());
    EXPECT_THROW(AnimatorControllers::Register("TestCutIn", CutIn()), ArgumentException);
    EXPECT_THROW(AnimatorControllers::Register("Empty", {}), ArgumentException);
    ASSERT_NE(AnimatorControllers::Find("TestCutIn"), nullptr);
    EXPECT_EQ(AnimatorControllers::Find("TestCutIn")->states.front().name, "idle");
    EXPECT_EQ(AnimatorControllers::Find("Unknown"), nullptr);
    // The registry is reached through static calls and outlives the test, so an entry left behind
    // would make the first registration throw if the test ran again in the same process.
    AnimatorControllers::UnregisterForTesting("TestCutIn");
}

}  // namespace
}  // namespace Platform::Animation::Testing
