/*
 * Checks how routines started on a component are stepped, nested, stopped and awaited. Small
 * coroutines note their progress in a journal, often with the frame number, so an expected line
 * such as "step@2" fixes both the order and the frame. The fixture runs one frame before each
 * test, which is why a routine's first step shows frame 1. The last two tests drive a routine by
 * hand, without a component.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/HeadlessHost.h"
#include "tests/platform/engine/Recorder.h"

namespace Platform::Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Reads the frame count when called, so it must be evaluated inside the step being noted.
std::string At(const char* what) {
    return std::string(what) + "@" + std::to_string(Time::FrameCount());
}

Routine Counter(Journal* journal, int steps) {
    for (int i = 0; i < steps; ++i) {
        journal->Add(At("step"));
        co_yield Wait::NextFrame();
    }
    journal->Add(At("end"));
}

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() {
        object = GameObject::Create("Runner");
        object->AddComponent<Recorder>(journal, "c");
        host = &object->AddComponent<Host>();
        host->GetGameObject();
        // Gets the first-frame hooks over with; the journal is then cleared so that they don't
        // show up in the tests.
        frames.Step();
        journal.Clear();
    }

    Journal journal;  // outlives the host, whose teardown still runs hooks
    HeadlessHost frames;
    GameObject* object = nullptr;
    Host* host = nullptr;
};

TEST_F(RoutineTest, TheFirstStepRunsInsideTheStartAndThenOneStepPerFrameAfterUpdate) {
    RoutineHandle handle = host->StartCoroutine(Counter(&journal, 2));
    EXPECT_THAT(journal.lines, ElementsAre("step@1"));
    EXPECT_TRUE(handle.IsRunning());
    frames.Step();
    EXPECT_THAT(journal.lines, ElementsAre("step@1", "c.Update", "step@2", "c.LateUpdate"));
    frames.Step();
    EXPECT_EQ(journal.lines.back(), "c.LateUpdate");
    // The routine's last step comes after Update and before LateUpdate, so it is the last line but
    // one.
    EXPECT_EQ(journal.lines[journal.lines.size() - 2], "end@3");
    EXPECT_EQ(handle.Status(), RoutineStatus::Completed);
    EXPECT_EQ(host->RunningRoutineCount(), 0u);
}

// The name is taken by value because the coroutine outlives the call and needs its own copy.
Routine Child(Journal* journal, std::string name, int frames) {
    journal->Add(At((name + " begins").c_str()));
    for (int i = 0; i < frames; ++i) {
        co_yield Wait::NextFrame();
    }
    journal->Add(At((name + " ends").c_str()));
}

Routine Parent(Journal* journal) {
    journal->Add(At("parent begins"));
    co_yield Child(journal, "first", 2);
    // With 0 frames the child never yields, so its begin and end and the parent's next line all
    // fall in one step.
    auto second = Child(journal, "second", 0);
    co_yield std::move(second);
    // An empty routine costs no frame: the parent still ends in frame 3.
    co_yield Routine();
    journal->Add(At("parent ends"));
}

TEST_F(RoutineTest, ANestedRoutineRunsInPlaceAndTheParentGoesOnInTheStepItEnds) {
    RoutineHandle handle = host->StartCoroutine(Parent(&journal));
    frames.Step(3);
    EXPECT_THAT(journal.Without("c"), ElementsAre("parent begins@1", "first begins@1", "first ends@3",
                                                  "second begins@3", "second ends@3", "parent ends@3"));
    EXPECT_EQ(handle.Status(), RoutineStatus::Completed);
}

Routine FailingChild() {
    co_yield Wait::NextFrame();
    throw FormatException("bad script");
}

Routine CatchingParent(Journal* journal) {
    try {
        co_yield FailingChild();
    } catch (const FormatException& e) {
        journal->Add(At(("caught " + e.Message()).c_str()));
    }
    // Started in frame 2, right after the catch, this child throws in frame 3. Outside the try,
    // its exception ends the parent too.
    co_yield FailingChild();
    journal->Add("not reached");
}

TEST_F(RoutineTest, AnExceptionOfANestedRoutineIsRaisedInTheParentAndAnUncaughtOneEndsTheRoutine) {
    RoutineHandle handle = host->StartCoroutine(CatchingParent(&journal));
    Task<void> completion = handle.Completion();
    frames.Step(3);
    EXPECT_THAT(journal.Without("c"), ElementsAre("caught bad script@2"));
    EXPECT_EQ(handle.Status(), RoutineStatus::Faulted);
    EXPECT_TRUE(completion.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(handle.Error()), FormatException);
}

// Records whether its frame's locals were destroyed.
struct Witness {
    // Points outside the coroutine frame, so the flag can be read after the frame is gone.
    bool* destroyed;
    ~Witness() { *destroyed = true; }
};

Routine Endless(bool* destroyed, int* steps) {
    Witness witness{destroyed};
    for (;;) {
        ++*steps;
        co_yield Wait::NextFrame();
    }
}

TEST_F(RoutineTest, StoppingByHandleDestroysTheFramesWithoutAnotherStep) {
    bool destroyed = false;
    int steps = 0;
    RoutineHandle handle = host->StartCoroutine(Endless(&destroyed, &steps));
    Task<void> completion = handle.Completion();
    frames.Step(2);
    // One step inside the start and one in each of the two frames.
    EXPECT_EQ(steps, 3);
    handle.Stop();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(handle.Status(), RoutineStatus::Stopped);
    frames.Step(2);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(completion.IsCanceled());
    EXPECT_EQ(frames.Loop().RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAtOnceButDisablingTheComponentDoesNot) {
    bool destroyed = false;
    int steps = 0;
    RoutineHandle handle = host->StartCoroutine(Endless(&destroyed, &steps));
    host->SetEnabled(false);
    frames.Step();
    EXPECT_EQ(steps, 2) << "a disabled component's routines go on";

    object->SetActive(false);
    // Checked before another frame is run: the deactivation itself destroys the coroutine frame.
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THROW(host->StartCoroutine(Counter(&journal, 1)), InvalidOperationException);
}

TEST_F(RoutineTest, DestroyingTheObjectStopsItsRoutinesWhenTheDestructionTakesEffect) {
    bool destroyed = false;
    int steps = 0;
    RoutineHandle handle = host->StartCoroutine(Endless(&destroyed, &steps));
    Destroy(object);
    // Destroy only marks the object, so the routine gets its step in the next frame before it is
    // stopped.
    EXPECT_TRUE(handle.IsRunning());
    frames.Step();
    EXPECT_EQ(steps, 2) << "still stepped in the frame of the Destroy call";
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(handle.Status(), RoutineStatus::Stopped);
}

// Takes a pointer to the handle because the first step runs inside StartCoroutine, before the
// caller has assigned the result. Stop may therefore come only after the first yield.
Routine StopsItself(Journal* journal, RoutineHandle* self) {
    journal->Add("before");
    co_yield Wait::NextFrame();
    self->Stop();
    // Still runs, since a stop from within takes hold at the next yield.
    journal->Add("rest of the step");
    co_yield Wait::NextFrame();
    journal->Add("not reached");
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAfterTheCurrentStep) {
    RoutineHandle self;
    self = host->StartCoroutine(StopsItself(&journal, &self));
    frames.Step(2);
    EXPECT_THAT(journal.Without("c"), ElementsAre("before", "rest of the step"));
    EXPECT_EQ(self.Status(), RoutineStatus::Stopped);
}

Routine Timed(Journal* journal, YieldInstruction wait, std::string name) {
    co_yield std::move(wait);
    journal->Add(At(name.c_str()));
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroAndRealTimeOnesDoNot) {
    host->StartCoroutine(Timed(&journal, Wait::Seconds(1.0), "scaled"));
    host->StartCoroutine(Timed(&journal, Wait::SecondsRealtime(1.0), "realtime"));
    host->StartCoroutine(Timed(&journal, Wait::Seconds(0), "zero"));
    frames.Loop().SetTimeScale(0);
    frames.Step(40);
    // Thirty frames after frame 1 make the real-time second, so one frame counts 1/30 s. A wait of
    // zero seconds still lasts until the next frame.
    EXPECT_THAT(journal.Without("c"), ElementsAre("zero@2", "realtime@31"));
    frames.Loop().SetTimeScale(2);
    frames.Step(15);
    // The scaled wait made no progress up to frame 41. At scale 2 it needs half a second, which is
    // 15 frames: 41 + 15 = 56.
    EXPECT_EQ(journal.Without("c").back(), "scaled@56");
}

TEST_F(RoutineTest, UntilIsTestedAtTheYieldAndThenOncePerFrame) {
    int tests = 0;
    bool ready = true;
    auto predicate = [&] {
        ++tests;
        return ready;
    };
    host->StartCoroutine(Timed(&journal, Wait::Until(predicate), "at once"));
    EXPECT_THAT(journal.Without("c"), ElementsAre("at once@1"));
    ready = false;
    host->StartCoroutine(Timed(&journal, Wait::Until(predicate), "later"));
    host->StartCoroutine(Timed(&journal, Wait::While([&] { return !ready; }), "while"));
    frames.Step(3);
    // One test for "at once", one at the yield of "later", and one in each of three frames. The
    // While predicate is a separate lambda and isn't counted.
    EXPECT_EQ(tests, 5);
    ready = true;
    frames.Step();
    EXPECT_THAT(journal.Without("c"), ElementsAre("at once@1", "later@5", "while@5"));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterEveryLateUpdateOfTheSameFrame) {
    frames.Step();
    journal.Clear();
    // Started between frames 2 and 3, so the end it waits for is that of frame 3.
    host->StartCoroutine(Timed(&journal, Wait::EndOfFrame(), "end of frame"));
    EXPECT_THAT(journal.lines, IsEmpty());
    frames.Step();
    EXPECT_THAT(journal.lines, ElementsAre("c.Update", "c.LateUpdate", "end of frame@3"));
}

TEST_F(RoutineTest, ARoutineWaitsForATaskOrAnotherRoutineToEnd) {
    TaskCompletionSource<int> source;
    host->StartCoroutine(Timed(&journal, Wait::ForTask(source.Task()), "task"));
    RoutineHandle counter = host->StartCoroutine(Counter(&journal, 2));
    // Started after the counter and so stepped after it, which lets it see the counter's end
    // within frame 3.
    host->StartCoroutine(Timed(&journal, Wait::ForRoutine(counter), "routine"));
    frames.Step(3);
    // Set after frame 4, so the waiting routine notices it in frame 5.
    source.SetResult(1);
    frames.Step();
    EXPECT_THAT(journal.Without("c"), ElementsAre("step@1", "step@2", "end@3", "routine@3", "task@5"));
}

// Notes each step; in its second step it starts one more like it on spawnOn.
Routine Ticking(Journal* journal, std::string name, Host* spawnOn) {
    for (int step = 0;; ++step) {
        journal->Add(At(name.c_str()));
        if (step == 1 && spawnOn) {
            // The new routine takes its first step inside this call and starts waiting before its
            // starter yields, so it goes ahead of its starter from the next frame on. The null
            // pointer keeps it from starting another.
            spawnOn->StartCoroutine(Ticking(journal, name + "2", nullptr));
        }
        co_yield Wait::NextFrame();
    }
}

Routine HeldBack(Journal* journal, const bool* released) {
    co_yield Wait::Until([released] { return *released; });
    for (;;) {
        journal->Add(At("held"));
        co_yield Wait::NextFrame();
    }
}

// A routine still waiting keeps its place ahead of those that went on in the frame; those go
// behind it in the order they began to wait again, a routine started meanwhile among them.
TEST_F(RoutineTest, RoutinesGoOnInTheOrderTheyBeganToWait) {
    bool released = false;
    host->StartCoroutine(Ticking(&journal, "x", nullptr));
    host->StartCoroutine(HeldBack(&journal, &released));
    host->StartCoroutine(Ticking(&journal, "z", host));
    frames.Step();
    // In frame 2 the held routine kept its place while x and z went behind it, so frame 3 runs
    // held, x, z2, z.
    released = true;
    frames.Step(2);
    EXPECT_THAT(journal.Without("c"), ElementsAre("x@1", "z@1", "x@2", "z@2", "z2@2", "held@3", "x@3", "z2@3",
                                                  "z@3", "held@4", "x@4", "z2@4", "z@4"));
}

Task<void> AwaitRoutine(RoutineHandle handle, Journal* journal) {
    co_await handle.Completion();
    journal->Add(At("awaited"));
}

TEST_F(RoutineTest, ATaskAwaitsARoutine) {
    RoutineHandle handle = host->StartCoroutine(Counter(&journal, 2));
    Task<void> awaiting = AwaitRoutine(handle, &journal);
    // The await goes on in the frame in which the routine ends, hence "awaited@3".
    frames.RunUntilCompleted(awaiting);
    EXPECT_THAT(journal.Without("c"), ElementsAre("step@1", "step@2", "end@3", "awaited@3"));
}

Routine Steps(Journal* journal) {
    journal->Add("one");
    co_yield Wait::Seconds(5);
    journal->Add("two");
    co_yield Child(journal, "child", 1);
    journal->Add("three");
}

TEST(RoutineByHandTest, MoveNextStepsOnceAndShowsTheInnermostWait) {
    HeadlessHost frames;  // for the frame count the steps note
    Journal journal;
    Routine routine = Steps(&journal);
    EXPECT_THAT(journal.lines, IsEmpty()) << "nothing runs before the first step";
    ASSERT_TRUE(routine.MoveNext());
    EXPECT_EQ(routine.Current().kind, YieldInstruction::Kind::Seconds);
    EXPECT_EQ(routine.Current().seconds, 5);
    // Stepping by hand does not honour the wait: the routine goes on at once although it asked for
    // 5 seconds.
    ASSERT_TRUE(routine.MoveNext());
    // This is the wait of the nested child, not one of the outer routine's own.
    EXPECT_EQ(routine.Current().kind, YieldInstruction::Kind::NextFrame);
    // The child ends and the outer routine runs to its end in this one step, so there is no
    // further wait to show.
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_TRUE(routine.IsDone());
    EXPECT_FALSE(routine.MoveNext());
    // The lines are one, two, child begins, child ends and three; the extra MoveNext added none.
    EXPECT_EQ(journal.lines.size(), 5u);
}

TEST(RoutineByHandTest, DisposingReleasesTheFramesWithoutRunningThem) {
    bool destroyed = false;
    int steps = 0;
    Routine routine = Endless(&destroyed, &steps);
    routine.MoveNext();
    routine.Dispose();
    EXPECT_TRUE(destroyed);
    // Only the one MoveNext counted; disposing ran the destructors and no further step.
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(routine.MoveNext());
}

}  // namespace
}  // namespace Platform::Engine::Testing
