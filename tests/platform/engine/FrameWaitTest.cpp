#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/engine/HeadlessHost.h"
#include "tests/platform/engine/Recorder.h"
#include "tests/support/HangGuard.h"

namespace Platform::Engine::Testing {
namespace {

using VRDA::Tests::Support::HANG_GUARD;
using namespace std::chrono_literals;
using ::testing::ElementsAre;

std::string At(const std::string& what) {
    return what + "@" + std::to_string(Time::FrameCount());
}

class FrameWaitTest : public ::testing::Test {
protected:
    FrameWaitTest() {
        GameObject::Create("Probe")->AddComponent<Recorder>(journal, "c");
        host.Step();
        journal.Clear();
    }

    std::vector<std::string> WithoutHooks() const { return journal.Without("c"); }

    Journal journal;  // outlives the host, whose teardown still runs hooks
    HeadlessHost host;
};

Task<void> NextFrameAt(LoopTiming timing, std::string name, Journal* journal) {
    co_await NextFrame(timing);
    journal->Add(At(name));
}

TEST_F(FrameWaitTest, NextFrameResumesInTheChosenPhaseOfTheNextFrame) {
    Task<void> end = NextFrameAt(LoopTiming::EndOfFrame, "end", &journal);
    Task<void> late = NextFrameAt(LoopTiming::LateUpdate, "late", &journal);
    Task<void> update = NextFrameAt(LoopTiming::Update, "update", &journal);
    Task<void> input = NextFrameAt(LoopTiming::Input, "input", &journal);
    host.Step();
    EXPECT_THAT(journal.lines,
                ElementsAre("input@2", "update@2", "c.Update", "c.LateUpdate", "late@2", "end@2"));
    EXPECT_TRUE(end.IsCompletedSuccessfully());
    EXPECT_EQ(host.Loop().ParkedWaitCount(), 0u);
}

Task<void> ChainOfWaits(Journal* journal) {
    co_await NextFrame(LoopTiming::Input);
    journal->Add(At("first"));
    // Begun in this frame's input phase: the update phase of this same frame is not the next frame.
    co_await NextFrame(LoopTiming::Update);
    journal->Add(At("second"));
    co_await DelayFrame(3);
    journal->Add(At("third"));
    co_await DelayFrame(0);
    journal->Add(At("fourth"));
}

TEST_F(FrameWaitTest, FrameCountsAreCountedFromTheFrameTheWaitBegan) {
    Task<void> chain = ChainOfWaits(&journal);
    host.RunUntilCompleted(chain);
    EXPECT_THAT(WithoutHooks(), ElementsAre("first@2", "second@3", "third@6", "fourth@6"));
    EXPECT_THROW(DelayFrame(-1), ArgumentOutOfRangeException);
}

Task<void> DelayThenNote(std::chrono::milliseconds delay, DelayType type, std::string name,
                         Journal* journal) {
    co_await Delay(delay, type);
    journal->Add(At(name));
}

TEST_F(FrameWaitTest, DelaysCountScaledOrUnscaledTimeFromTheCall) {
    Task<void> scaled = DelayThenNote(1000ms, DelayType::Scaled, "scaled", &journal);
    Task<void> unscaled = DelayThenNote(1000ms, DelayType::Unscaled, "unscaled", &journal);
    Task<void> tiny = DelayThenNote(1ms, DelayType::Scaled, "tiny", &journal);
    host.Step(30);
    EXPECT_THAT(WithoutHooks(), ElementsAre("tiny@2", "scaled@31", "unscaled@31")) << "1000 ms are 30 frames";

    Task<void> paused = DelayThenNote(100ms, DelayType::Scaled, "paused", &journal);
    Task<void> real = DelayThenNote(100ms, DelayType::Unscaled, "real", &journal);
    host.Loop().SetTimeScale(0);
    host.Step(10);
    EXPECT_EQ(WithoutHooks().back(), "real@34");
    EXPECT_FALSE(paused.IsCompleted()) << "scaled time stands still at time scale 0";
    host.Loop().SetTimeScale(2);
    host.Step(2);
    EXPECT_EQ(WithoutHooks().back(), "paused@43");
    EXPECT_THROW(Delay(-1ms), ArgumentOutOfRangeException);
}

Task<void> WaitForFlag(const bool* flag, CancellationToken token, Journal* journal) {
    co_await WaitUntil([flag] { return *flag; }, token);
    journal->Add(At("flag"));
}

Task<void> CountingWait(int* tests, const bool* flag) {
    co_await WaitUntil([tests, flag] {
        ++*tests;
        return *flag;
    });
}

TEST_F(FrameWaitTest, WaitUntilTestsAtTheCallAndThenOncePerFrame) {
    bool flag = true;
    Task<void> atOnce = WaitForFlag(&flag, {}, &journal);
    EXPECT_TRUE(atOnce.IsCompletedSuccessfully()) << "a predicate that holds at the call does not wait";

    flag = false;
    int tests = 0;
    Task<void> counting = CountingWait(&tests, &flag);
    host.Step(3);
    EXPECT_EQ(tests, 4);
    flag = true;
    host.Step();
    EXPECT_TRUE(counting.IsCompletedSuccessfully());
}

Task<void> WaitWhileRunning(const bool* running) {
    co_await WaitWhile([running] { return *running; });
}

Task<void> FailingPredicate() {
    co_await WaitUntil([]() -> bool { throw FormatException("bad"); });
}

TEST_F(FrameWaitTest, WaitWhileEndsWhenThePredicateTurnsFalseAndAThrowingPredicateFaultsTheTask) {
    bool running = true;
    Task<void> waiting = WaitWhileRunning(&running);
    host.Step(2);
    EXPECT_FALSE(waiting.IsCompleted());
    running = false;
    host.Step();
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());

    Task<void> failing = FailingPredicate();
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Wait(), AggregateException);
}

TEST_F(FrameWaitTest, ACancelledWaitEndsTheAwaitingTaskAsCancelled) {
    bool flag = false;
    CancellationTokenSource already;
    already.Cancel();
    Task<void> early = WaitForFlag(&flag, already.Token(), &journal);
    EXPECT_TRUE(early.IsCanceled()) << "a token cancelled before the call ends the wait at once";

    CancellationTokenSource later;
    Task<void> waiting = WaitForFlag(&flag, later.Token(), &journal);
    host.Step();
    later.Cancel();
    EXPECT_FALSE(waiting.IsCompleted());
    host.Step();
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_TRUE(WithoutHooks().empty());
    EXPECT_EQ(host.Loop().ParkedWaitCount(), 0u);

    Task<void> suppressed = Tasks::SuppressCancellation(WaitForFlag(&flag, already.Token(), &journal));
    host.Step();
    EXPECT_TRUE(suppressed.IsCompletedSuccessfully());
}

TEST_F(FrameWaitTest, WaitsBecomeTasksForWhenAllAndWhenAny) {
    Task<void> both = Tasks::WhenAll(std::vector<Task<void>>{DelayFrame(2), Delay(100ms)});
    Task<Task<void>> first = Tasks::WhenAny(std::vector<Task<void>>{DelayFrame(10), NextFrame()});
    const int frames = host.RunUntilCompleted(both);
    EXPECT_EQ(frames, 3) << "100 ms are three frames";
    EXPECT_TRUE(first.IsCompletedSuccessfully());
}

Task<std::thread::id> HopAndWait() {
    co_await NextFrame();
    co_return std::this_thread::get_id();
}

TEST_F(FrameWaitTest, AWaitBegunOnAnotherThreadResumesOnTheFrameLoop) {
    Task<std::thread::id> fromPool = Tasks::Run([] { return HopAndWait(); });
    ASSERT_TRUE(host.Context()->RunUntil([&] { return host.Loop().ParkedWaitCount() == 1; }, HANG_GUARD));
    host.Step();
    ASSERT_TRUE(fromPool.WaitFor(HANG_GUARD));
    EXPECT_EQ(fromPool.Result(), std::this_thread::get_id());
}

Task<void> ParkForever() {
    co_await WaitUntil([] { return false; });
}

TEST(FrameWaitShutdownTest, WaitsStillParkedWhenTheHostGoesEndCancelled) {
    Task<void> parked;
    {
        HeadlessHost host;
        parked = ParkForever();
        host.Step(3);
    }
    EXPECT_TRUE(parked.IsCanceled());
}

Task<void> AfterPoolWork(std::atomic<bool>& ended) {
    co_await Tasks::Run([] { std::this_thread::sleep_for(300ms); });
    ended = true;
}

TEST(FrameWaitShutdownTest, PoolWorkUnderWayWhenTheHostGoesEndsOnItsContextFirst) {
    std::atomic<bool> ended = false;
    Task<void> chain;
    {
        HeadlessHost host;
        chain = AfterPoolWork(ended);
        host.Step();
    }
    EXPECT_TRUE(ended);
    EXPECT_TRUE(chain.IsCompleted());
}

TEST(HeadlessHostTest, RunUntilFailsLoudlyAtItsCap) {
    HeadlessHost host;
    EXPECT_THROW(host.RunUntil([] { return false; }, 5), TimeoutException);
    EXPECT_EQ(host.Loop().FrameCount(), 5);
    EXPECT_EQ(host.RunUntil([&] { return Time::FrameCount() == 8; }), 3);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 30.0f);
    host.Loop().SetTargetFrameRate(60);
    host.Step();
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60.0f);
    EXPECT_THROW(Time::SetTimeScale(-1), ArgumentOutOfRangeException);
}

// Headless frames cost next to nothing: a wait by frames for an asset the thread pool loads ran out
// of its frames on a busy machine before the pool had run the load. The pool's work here asks the
// loop for something first, so the frames must go on meanwhile.
TEST(HeadlessHostTest, TheFrameFormWaitsOutThePoolsWorkAndCountsOnlyTheFramesRunWithThePoolAtRest) {
    HeadlessHost host;
    const auto loop = host.Context();
    std::atomic<bool> asked = false;
    std::atomic<bool> done = false;
    Task<void> work = Tasks::Run([&] {
        loop->Post([&] { asked = true; });
        const auto cap = std::chrono::steady_clock::now() + HANG_GUARD;
        while (!asked && std::chrono::steady_clock::now() < cap) {
            std::this_thread::sleep_for(1ms);
        }
        std::this_thread::sleep_for(300ms);
        done = true;
    });
    EXPECT_NO_THROW(host.RunUntil([&] { return done.load(); }, 5));
    EXPECT_TRUE(asked);
    host.RunUntilCompleted(work, HANG_GUARD);
    const int before = host.Loop().FrameCount();
    EXPECT_THROW(host.RunUntil([] { return false; }, 5), TimeoutException);
    EXPECT_EQ(host.Loop().FrameCount() - before, 5);
}

TEST(HeadlessHostTest, TheWallClockFormWaitsForAnotherThreadHoweverManyFramesPass) {
    HeadlessHost host;
    std::atomic<bool> done = false;
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        done = true;
    });
    EXPECT_GT(host.RunUntil([&] { return done.load(); }, HANG_GUARD), 0);
    worker.join();
    EXPECT_THROW(host.RunUntil([] { return false; }, std::chrono::milliseconds(20)), TimeoutException);
}

}  // namespace
}  // namespace Platform::Engine::Testing
