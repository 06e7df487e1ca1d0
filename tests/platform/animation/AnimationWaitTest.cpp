/*
 * Checks how bounded waits on animator states, animation events and skeleton tracks come to an
 * end. Each test sets something playing, starts a wait inside a task or a coroutine, and steps a
 * headless engine until the wait is over. It then compares the reason for the end, the number of
 * frames taken and, in most tests, the log. The tables expect a wait to give up one second after
 * the length of what plays, or after five seconds when nothing plays.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <ostream>

#include "platform/animation/AnimationWaits.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/Time.h"

namespace Platform::Animation {
// Googletest finds this by argument-dependent lookup, so it must stay in the enum's own namespace;
// without it a failed comparison would not print the name.
void PrintTo(AnimationWaitEnd end, std::ostream* out) {
    // Indexed by the enum's numeric value, so the names must keep the order of its declaration,
    // and a new value needs a new name here.
    static const char* const names[] = {"Reached", "TimedOut", "Destroyed"};
    *out << names[static_cast<int>(end)];
}
}  // namespace Platform::Animation

namespace Platform::Animation::Testing {
namespace {

using Engine::GameObject;

// Frames of 1/30 s; a wait checked after LateUpdate may end one frame after its time.
int FramesFor(double seconds) {
    // Rounds instead of truncating, because a product such as 17.0 / 30 * 30 may land just below
    // the whole number. 0.5 s gives 15 frames.
    return static_cast<int>(std::lround(seconds * 30));
}

// Wraps a wait in a task so that a test can poll it. The factory is taken by value, which puts it
// in the coroutine frame: the caller's temporary lambda may go while the task is still suspended.
Task<AnimationWaitEnd> AwaitWait(std::function<AnimationWait()> make) {
    AnimationWait wait = make();
    const AnimationWaitEnd end = co_await wait;
    co_return end;
}

// The states the table plays; each case picks one, or none.
AnimatorControllerData States() {
    // The event time is a fraction of the state's length, here 0.5 of 1 s.
    AnimatorStateData ends{"out", 1, false, 1, {}, {{0.5f, "OnHalf", "", 0, 0}}, {}};
    AnimatorStateData loops{"idle", 2, true, 1, {}, {}, {}};
    // Content that starts the state again at its end: its normalised time never reaches 1.
    AnimatorStateData again{"again", 1, false, 1, {}, {}, {{"again", std::nullopt, 1.0f}}};
    // 3 s of content at speed 0.5 takes 6 s to play, so a bound worked out from the length alone
    // would be too short.
    AnimatorStateData slow{"slow", 3, false, 0.5f, {}, {}, {}};
    // The order matters to the transition test, which changes the looping state through index 1.
    return {{ends, loops, again, slow}};
}

// Boots an empty scene holding an animator on Canvas/Banner, the path the expected log lines begin
// with. The controller is left to each test, since some change the data first.
class AnimationWaitTest : public ::testing::Test {
protected:
    AnimationWaitTest() {
        host.BootEmptyScene();
        owner = GameObject::Create("Banner", GameObject::Create("Canvas"));
        animator = &owner->AddComponent<Animator>();
        animator->RegisterEventHandler("OnHalf", [this](const StateEvent&) { ++halves; });
    }

    // Runs until the task ends; answers the frames it took.
    int Run(const Task<AnimationWaitEnd>& task, int destroyAfterFrames = -1) {
        // The default of -1 never equals the counter, so nothing is destroyed. The cap of 400
        // frames, about 13 s, is above every expected time, so a wait that never ends fails the
        // frame check and does not hang the run.
        int frames = 0;
        while (!task.IsCompleted() && frames < 400) {
            if (frames == destroyAfterFrames)
                Engine::Destroy(owner);
            // Destruction is requested before the step. With 10, ten frames run first, the object
            // goes at the end of the eleventh, and the twelfth ends the wait.
            host.Step();
            ++frames;
        }
        return frames;
    }

    // Declared before the host so that it is destroyed after it: the animator living in the host's
    // scene is given a pointer to this data.
    AnimatorControllerData data = States();
    Engine::HeadlessHost host;
    GameObject* owner = nullptr;
    Animator* animator = nullptr;
    int halves = 0;
};

TEST_F(AnimationWaitTest, AStateWaitEndsWithTheStateOrAtItsBoundAndNamesWhatItWaitedFor) {
    // The cases share one animator, so the one that destroys its object has to stay last.
    const struct {
        const char* state;  // null: the animator has no state at all
        int destroyAfterFrames;
        AnimationWaitEnd end;
        double seconds;
        const char* logged;  // null: nothing is logged
    } cases[] = {
        {"out", -1, AnimationWaitEnd::Reached, 1, nullptr},
        {"idle", -1, AnimationWaitEnd::Reached, 2, nullptr},  // a loop reaches 1 at the end of its first pass
        {"slow", -1, AnimationWaitEnd::Reached, 6, nullptr},  // 3 s at half speed, within 6 s + 1 s
        {"again", -1, AnimationWaitEnd::TimedOut, 2, "Canvas/Banner state again did not reach its end"},
        {nullptr, -1, AnimationWaitEnd::TimedOut, 5, "Canvas/Banner has no state to end"},
        // Gone at the end of frame 11, seen in the next.
        {"out", 10, AnimationWaitEnd::Destroyed, 12.0 / 30, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state ? c.state : "no state");
        if (c.state) {
            animator->SetController(&data);
            animator->Play(c.state);
        } else {
            animator->SetController(nullptr);
        }
        // Opened after the state is set up, so that only what the wait itself logs is captured.
        Log::ScopedCapture log;
        const Task<AnimationWaitEnd> waiting = AwaitWait([this] { return WaitForStateEnd(*animator); });
        const int frames = Run(waiting, c.destroyAfterFrames);
        ASSERT_TRUE(waiting.IsCompletedSuccessfully());
        EXPECT_EQ(waiting.Result(), c.end);
        // Two frames of slack cover the rounding of summed frame times and the frame in which the
        // end is noticed.
        EXPECT_NEAR(frames, FramesFor(c.seconds), 2);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        } else {
            EXPECT_TRUE(log.Entries().empty());
        }
    }
}

TEST_F(AnimationWaitTest, AStateWaitBegunBeforeATransitionCountsTheNewStatesLength) {
    // Begun half-way through a looping 2 s state that a trigger leaves at once for a state of 6 s:
    // bounded by the first state alone, the wait would give up after 3 s.
    data.states[1].transitions.push_back({"slow", "go", std::nullopt});
    animator->SetController(&data);
    animator->Play("idle", 0, 0.5f);
    animator->SetTrigger("go");
    const Task<AnimationWaitEnd> waiting = AwaitWait([this] { return WaitForStateEnd(*animator); });
    // The frame that takes the trigger leaves the new state at time 0, and the 180 frames of
    // "slow" follow it, 181 in all.
    EXPECT_EQ(Run(waiting), FramesFor(6) + 1);
    EXPECT_EQ(waiting.Result(), AnimationWaitEnd::Reached);
}

TEST_F(AnimationWaitTest, AnEventWaitLeavesTheHandlerInPlaceAndIsBoundedByTheState) {
    animator->SetController(&data);
    const struct {
        const char* function;
        AnimationWaitEnd end;
        double seconds;
    } cases[] = {
        {"OnHalf", AnimationWaitEnd::Reached, 0.5},
        {"OnNever", AnimationWaitEnd::TimedOut, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        halves = 0;
        // Starts the state from its beginning again; the previous case left it part-way or at its
        // end.
        animator->Play("out");
        Log::ScopedCapture log;
        const Task<AnimationWaitEnd> waiting =
            AwaitWait([this, &c] { return WaitForEvent(*animator, c.function); });
        EXPECT_NEAR(Run(waiting), FramesFor(c.seconds), 2);
        EXPECT_EQ(waiting.Result(), c.end);
        // The registered handler must run once in both cases: a wait for the same event must not
        // replace it, and a wait for another must not disturb it.
        EXPECT_EQ(halves, 1);
        // Compares two booleans, so the message must be there after the time-out and must be
        // absent when the event came.
        EXPECT_EQ(log.Contains("event OnNever did not come (state out)"),
                  c.end == AnimationWaitEnd::TimedOut);
    }
}

// Hands its results back through pointers, so the caller's variables must outlive the routine. The
// end is written last because the caller stops on it, and by then the frame count is already set.
Engine::Routine YieldTheWait(Animator* animator, std::optional<AnimationWaitEnd>* end, int* frames) {
    AnimationWait wait = WaitForStateEnd(*animator);
    const std::int64_t start = Engine::Time::FrameCount();
    co_yield wait.Yield();
    *frames = static_cast<int>(Engine::Time::FrameCount() - start);
    *end = wait.End();
}

TEST_F(AnimationWaitTest, ARoutineYieldsTheSameBoundedWait) {
    animator->SetController(&data);
    animator->Play("again");
    std::optional<AnimationWaitEnd> end;
    int frames = 0;
    animator->StartCoroutine(YieldTheWait(animator, &end, &frames));
    // The cap of 200 frames is well above the 60 expected for a 1 s state and its extra second.
    host.RunUntil([&] { return end.has_value(); }, 200);
    EXPECT_EQ(end, AnimationWaitEnd::TimedOut);
    EXPECT_NEAR(frames, FramesFor(2), 2);
}

// Event times here are in seconds, not fractions: "land" at 0.6 in a 1.5 s animation is expected
// after 18 frames.
constexpr const char* HERO = R"({
  "parts": [{"name": "body"}],
  "animations": [
    {"name": "jump", "duration": 1.5, "events": [{"time": 0.6, "name": "land"}]},
    {"name": "rest", "duration": 1.0}
  ]
})";

TEST_F(AnimationWaitTest, SkeletonWaitsEndWithTheirAnimationOrAtTheirBound) {
    const struct {
        const char* animation;  // null: nothing plays on the track
        const char* event;      // null: the completion
        int destroyAfterFrames;
        AnimationWaitEnd end;
        double seconds;
        const char* logged;
    } cases[] = {
        {"jump", nullptr, -1, AnimationWaitEnd::Reached, 1.5, nullptr},
        {"jump", "land", -1, AnimationWaitEnd::Reached, 0.6, nullptr},
        {"rest", "land", -1, AnimationWaitEnd::TimedOut, 2,
         "Hero event land did not come (animation rest on track 0)"},
        {nullptr, nullptr, -1, AnimationWaitEnd::TimedOut, 5, "Hero has no animation on track 0 to complete"},
        {"jump", nullptr, 15, AnimationWaitEnd::Destroyed, 17.0 / 30, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.animation ? c.animation : "none") + " " +
                     (c.event ? c.event : "completion"));
        // Each case has its own object, so the destroying case needs no special place in the
        // table.
        GameObject* hero = GameObject::Create("Hero");
        auto* skeleton = &hero->AddComponent<SkeletonAnimation>();
        skeleton->Initialize(SkeletonData::Parse(HERO));
        int completions = 0;
        // Set before the wait begins, to show that waiting for the completion leaves a callback
        // already in place working.
        skeleton->State().complete = [&completions](TrackEntry&) { ++completions; };
        if (c.animation)
            skeleton->State().SetAnimation(0, c.animation, false);
        // Run destroys whatever this points to, so it must be the object of the current case.
        owner = hero;
        Log::ScopedCapture log;
        const Task<AnimationWaitEnd> waiting = AwaitWait([skeleton, &c] {
            return c.event ? WaitForEvent(*skeleton, c.event) : WaitForCompletion(*skeleton);
        });
        EXPECT_NEAR(Run(waiting, c.destroyAfterFrames), FramesFor(c.seconds), 2);
        EXPECT_EQ(waiting.Result(), c.end);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        } else {
            EXPECT_TRUE(log.Entries().empty());
        }
        // Only a wait for the completion runs to the end of the animation; one for "land" stops at
        // 0.6 s, before the callback is due.
        if (c.end == AnimationWaitEnd::Reached && !c.event) {
            EXPECT_EQ(completions, 1);  // the state's own callback still ran
        }
        // In the destroyed case the pointer no longer refers to a live object and must not be used
        // again.
        if (c.end != AnimationWaitEnd::Destroyed) {
            Engine::Destroy(hero);
        }
        // Destruction takes effect at the end of a frame, so one more step removes the object
        // before the next case begins and before the counter its callback refers to goes out of
        // scope.
        host.Step();
    }
}

}  // namespace
}  // namespace Platform::Animation::Testing
