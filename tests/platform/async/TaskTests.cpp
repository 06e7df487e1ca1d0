/*
 * Tests the coroutine tasks and what surrounds them: completion sources, synchronization contexts,
 * schedulers, timers and cancellation tokens. Small routines await a task that the test completes
 * by hand, and the test then checks where, when and with what outcome they go on. With a manual
 * context current, a resumption is queued until the test runs that context, so a test can look at
 * the state before and after. Tests that need a bare thread do without the fixture, and waits on
 * other threads are bounded by HANG_GUARD.
 */
#include "platform/async/Task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/Timer.h"
#include "platform/core/Log.h"
#include "tests/support/HangGuard.h"

namespace Platform {
namespace {

using VRDA::Tests::Support::HANG_GUARD;
using namespace std::chrono_literals;

// Each test runs with a manual context current on the test thread, as the main thread has.
class TaskTest : public ::testing::Test {
protected:
    // Must be declared before the scope, which is built from it; members are destroyed in reverse,
    // so the scope ends while this pointer is still held.
    std::shared_ptr<ManualSynchronizationContext> context = ManualSynchronizationContext::Create();
    ScopedSynchronizationContext scope{context};
};

// The trace shows whether the body has merely started or has gone past its await. It is held by
// pointer, so it must outlive the routine.
Task<int> AddOneAfter(Task<int> input, std::vector<std::string>* trace) {
    trace->push_back("started");
    int value = co_await input;
    trace->push_back("resumed");
    co_return value + 1;
}

TEST_F(TaskTest, StartsHotAndResumesOnTheCapturedContextOnly) {
    TaskCompletionSource<int> source;
    std::vector<std::string> trace;
    Task<int> task = AddOneAfter(source.Task(), &trace);
    // The call itself ran the body up to its first await, without the context being run.
    EXPECT_EQ(trace, std::vector<std::string>{"started"});

    source.SetResult(41);
    EXPECT_FALSE(task.IsCompleted()) << "a completion never resumes an awaiter inline";
    // The count of 1 is the single resumption that SetResult queued.
    EXPECT_EQ(context->RunUntilIdle(), 1u);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 42);
}

TEST_F(TaskTest, AwaitingAFinishedTaskContinuesInline) {
    std::vector<std::string> trace;
    Task<int> task = AddOneAfter(Tasks::FromResult(1), &trace);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 2);
    // No resumption was queued, as the await found its task already finished.
    EXPECT_EQ(context->PendingCount(), 0u);
}

Task<std::thread::id> ThreadAfterAwait(Task<void> input) {
    co_await input;
    co_return std::this_thread::get_id();
}

TEST_F(TaskTest, CompletionOnAnotherThreadResumesOnTheAwaitingThreadsContext) {
    TaskCompletionSource<void> source;
    Task<std::thread::id> task = ThreadAfterAwait(source.Task());
    // The join makes sure SetResult has returned before the context is run, so what remains is the
    // queued resumption, which runs on the test thread.
    std::thread([&] { source.SetResult(); }).join();
    ASSERT_TRUE(context->RunUntil([&] { return task.IsCompleted(); }, HANG_GUARD));
    EXPECT_EQ(task.Result(), std::this_thread::get_id());
}

// No fixture here, so this test sets up no context. Blocking in WaitFor is fine because the rest
// of the routine does not need this thread.
TEST(TaskWithoutContextTest, ResumesOnTheThreadPoolWhenTheAwaiterHasNoContext) {
    TaskCompletionSource<void> source;
    Task<std::thread::id> task = ThreadAfterAwait(source.Task());
    source.SetResult();
    ASSERT_TRUE(task.WaitFor(HANG_GUARD));
    EXPECT_NE(task.Result(), std::this_thread::get_id());
}

// Turns the outcome of an await into a string, so that value, error and cancellation can be
// compared in the same way.
Task<std::string> AwaitAndDescribe(Task<int> input) {
    try {
        co_await input;
        co_return "value";
    } catch (const InvalidOperationException& e) {
        co_return "error " + e.Message();
    } catch (const OperationCanceledException&) {
        co_return "canceled";
    }
}

TEST_F(TaskTest, ErrorsAndCancellationReachEveryAwaiter) {
    TaskCompletionSource<int> failing;
    TaskCompletionSource<int> canceled;
    // Two awaiters for each source, failing ones at 0 and 1 and canceled ones at 2 and 3, show
    // that the first awaiter does not use up the outcome.
    std::vector<Task<std::string>> awaiters = {
        AwaitAndDescribe(failing.Task()), AwaitAndDescribe(failing.Task()), AwaitAndDescribe(canceled.Task()),
        AwaitAndDescribe(canceled.Task())};
    failing.SetException(std::make_exception_ptr(InvalidOperationException("boom")));
    canceled.SetCanceled();
    context->RunUntilIdle();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(awaiters[i].Result(), "error boom");
        EXPECT_EQ(awaiters[i + 2].Result(), "canceled");
    }
    // Awaiting after the end sees the same outcome, inline.
    EXPECT_EQ(AwaitAndDescribe(failing.Task()).Result(), "error boom");
    EXPECT_TRUE(failing.Task().IsFaulted());
    EXPECT_TRUE(canceled.Task().IsCanceled());
}

Task<int> Throws(bool cancel) {
    if (cancel) {
        throw OperationCanceledException();
    }
    throw FormatException("bad");
    // Never reached, but it makes this function a coroutine: without it the exceptions would leave
    // the call instead of ending up in the task.
    co_return 0;
}

TEST_F(TaskTest, ARoutineThatThrowsFaultsAndOneThatIsCanceledCancels) {
    Task<int> faulted = Throws(false);
    Task<int> canceled = Throws(true);
    EXPECT_TRUE(faulted.IsFaulted());
    EXPECT_TRUE(canceled.IsCanceled());
    // Blocking reads wrap the error in an aggregate; awaiting raises the error itself.
    try {
        (void)faulted.Result();
        FAIL();
    } catch (const AggregateException& e) {
        ASSERT_EQ(e.InnerExceptions().size(), 1u);
        EXPECT_EQ(DescribeException(e.InnerException()), "FormatException: bad");
    }
    EXPECT_EQ(faulted.Exception(), faulted.Exception()) << "one aggregate per task";
    // A canceled task carries no exception object, unlike a faulted one.
    EXPECT_EQ(canceled.Exception(), nullptr);
}

Task<void> CountWhenDone(Task<void> input, std::atomic<int>* counter) {
    co_await input;
    ++*counter;
}

TEST_F(TaskTest, ADroppedTaskStillRunsToItsEnd) {
    std::atomic<int> counter = 0;
    TaskCompletionSource<void> source;
    (void)CountWhenDone(source.Task(), &counter);
    // The Task returned above is already gone, so the suspended routine must be kept alive by
    // something other than its caller's handle.
    source.SetResult();
    context->RunUntilIdle();
    EXPECT_EQ(counter, 1);
}

// Parks the awaiting routine in a holder of the test's own, as the engine's waits do.
struct ParkIn {
    // Not owned; it must still be valid when the routine suspends, because await_suspend writes
    // the handle through it.
    ResumeHandle* holder;
    // Answering false forces a suspension, so await_suspend runs on each use.
    bool await_ready() const noexcept { return false; }
    // Returning void leaves the routine suspended; it goes on when the stored ResumeHandle is
    // resumed.
    void await_suspend(std::coroutine_handle<> handle) const { *holder = ResumeHandle(handle); }
    void await_resume() const noexcept {}
};

Task<void> ParkThenCount(ResumeHandle* holder, std::atomic<int>* counter) {
    co_await ParkIn{holder};
    ++*counter;
}

TEST_F(TaskTest, ARoutineWhoseParkedWaitIsDroppedEndsCanceled) {
    std::atomic<int> counter = 0;
    auto holder = std::make_unique<ResumeHandle>();
    Task<void> resumed = ParkThenCount(holder.get(), &counter);
    // Resume runs the rest of the routine inline: the next line expects it finished although the
    // context was not run.
    holder->Resume();
    EXPECT_TRUE(resumed.IsCompletedSuccessfully());

    Task<void> dropped = ParkThenCount(holder.get(), &counter);
    // Destroying a handle that was never resumed must end its routine. The counter stays at 1, so
    // the code after the await did not run.
    holder.reset();
    EXPECT_TRUE(dropped.IsCanceled());
    EXPECT_EQ(counter, 1);
}

TEST_F(TaskTest, WhenAllKeepsInputOrderAndReportsTheFirstFailureInInputOrder) {
    TaskCompletionSource<int> a, b, c;
    Task<std::vector<int>> all = Tasks::WhenAll(std::vector{a.Task(), b.Task(), c.Task()});
    // The tasks end in the order c, a, b, yet the values must come out by position as 1, 2, 3.
    c.SetResult(3);
    a.SetResult(1);
    EXPECT_FALSE(all.IsCompleted());
    b.SetResult(2);
    EXPECT_EQ(all.Result(), (std::vector{1, 2, 3}));

    TaskCompletionSource<int> ok, second, first;
    Task<std::vector<int>> failed = Tasks::WhenAll(std::vector{ok.Task(), first.Task(), second.Task()});
    // "second" fails earlier in time but stands later in the input, so awaiting the join must
    // raise "first".
    second.SetException(std::make_exception_ptr(FormatException("second")));
    ok.SetResult(0);
    first.SetException(std::make_exception_ptr(FormatException("first")));
    // The task is passed as a parameter, which is copied into the coroutine frame. A capture would
    // live in the temporary lambda object and dangle if the routine outlived it.
    Task<std::string> described = [](Task<std::vector<int>> t) -> Task<std::string> {
        try {
            co_await t;
        } catch (const FormatException& e) {
            co_return e.Message();
        }
        co_return "";
    }(failed);
    EXPECT_EQ(described.Result(), "first");
    try {
        failed.Wait();
    } catch (const AggregateException& e) {
        // Awaiting raises one error, but the blocking read reports both failures in its aggregate.
        EXPECT_EQ(e.InnerExceptions().size(), 2u);
    }

    // An empty list has nothing to wait for, so the join is complete on return.
    EXPECT_TRUE(Tasks::WhenAll(std::vector<Task<int>>{}).IsCompletedSuccessfully());
    TaskCompletionSource<void> x;
    TaskCompletionSource<std::string> y;
    Task<void> mixed = Tasks::WhenAll(x.Task(), y.Task());
    x.SetResult();
    y.SetCanceled();
    // One success and one cancellation, with no failure, make the whole join canceled.
    EXPECT_TRUE(mixed.IsCanceled());
}

// A load screen joins thousands of loads: each joined task is held a few times, not once per task
// joined (which made the join quadratic in memory and time).
TEST_F(TaskTest, WhenAllOverThousandsOfTasksHoldsEachOnceAndKeepsTheirOrder) {
    constexpr int kJoined = 3000;
    std::vector<TaskCompletionSource<int>> sources(kJoined);
    std::vector<Task<int>> tasks;
    for (const auto& source : sources) {
        tasks.push_back(source.Task());
    }
    Task<std::vector<int>> all = Tasks::WhenAll(std::move(tasks));
    // The bound is a small constant that does not grow with the 3000 joined tasks. It includes the
    // source's own hold and the temporary Task made by this expression.
    EXPECT_LE(sources.front().Task().StatePtr().use_count(), 5);
    EXPECT_LE(sources.back().Task().StatePtr().use_count(), 5);
    // Completing from last to first means the final order can come just from input positions, not
    // from the order of completion.
    for (int i = kJoined - 1; i >= 0; --i) {
        sources[static_cast<std::size_t>(i)].SetResult(i);
    }
    ASSERT_TRUE(all.IsCompletedSuccessfully());
    const std::vector<int>& values = all.Result();
    ASSERT_EQ(values.size(), static_cast<std::size_t>(kJoined));
    for (int i = 0; i < kJoined; ++i) {
        EXPECT_EQ(values[static_cast<std::size_t>(i)], i);
    }
}

TEST_F(TaskTest, WhenAnyAnswersTheFirstTaskToEnd) {
    TaskCompletionSource<int> a, b;
    Task<Task<int>> any = Tasks::WhenAny(std::vector{a.Task(), b.Task()});
    b.SetResult(2);
    a.SetResult(1);
    // The answer is the task itself and not its value, so identity is compared. That a ends as
    // well before the check must not change it.
    EXPECT_TRUE(any.Result().SameAs(b.Task()));
    // With no tasks there could never be a first one to end, so an empty list is refused at once.
    EXPECT_THROW(Tasks::WhenAny(std::vector<Task<int>>{}), ArgumentException);
}

TEST_F(TaskTest, ContinueWithIsAlwaysQueuedToItsScheduler) {
    auto scheduler = TaskScheduler::FromCurrentSynchronizationContext();
    Task<int> done = Tasks::FromResult(5);
    bool ran = false;
    Task<int> next = done.ContinueWith(
        [&](Task<int> t) {
            ran = true;
            EXPECT_EQ(TaskScheduler::Current(), scheduler)
                << "the continuation runs as a task of its scheduler";
            return t.Result() * 2;
        },
        scheduler);
    // The awaited task had already ended, yet the continuation waits in the context's queue
    // instead of running inside ContinueWith.
    EXPECT_FALSE(ran);
    context->RunUntilIdle();
    EXPECT_EQ(next.Result(), 10);

    // What a continuation throws is stored in the task that ContinueWith returned and does not
    // escape from RunUntilIdle.
    Task<int> throwing =
        done.ContinueWith([](Task<int>) -> int { throw NotSupportedException(); }, scheduler);
    context->RunUntilIdle();
    EXPECT_TRUE(throwing.IsFaulted());
}

TEST(TaskSchedulerTest, FromCurrentSynchronizationContextNeedsAContext) {
    EXPECT_THROW(TaskScheduler::FromCurrentSynchronizationContext(), InvalidOperationException);
    EXPECT_EQ(TaskScheduler::Current(), TaskScheduler::Default());
}

Task<int> YieldThenAnswer(int* step) {
    *step = 1;
    co_await Tasks::Yield();
    *step = 2;
    co_return 7;
}

TEST_F(TaskTest, YieldPostsTheRestOfTheRoutine) {
    int step = 0;
    Task<int> task = YieldThenAnswer(&step);
    EXPECT_EQ(step, 1);
    // The one pending item is the part of the routine after the yield.
    EXPECT_EQ(context->PendingCount(), 1u);
    context->RunUntilIdle();
    EXPECT_EQ(task.Result(), 7);
}

// The queue is a ring that grows: items keep their posting order when it wraps and when it grows
// while items run and post more; a drain runs only what was queued before it; an item that makes
// another context current leaves this one current for the next item.
TEST_F(TaskTest, AContextRunsItemsInPostingOrderAcrossItsGrowth) {
    std::vector<int> ran;
    int next = 0;
    const auto post = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // The number is taken when the item is posted, not when it runs, so the recorded list
            // shows any departure from posting order.
            context->Post([&ran, value = next++] { ran.push_back(value); });
        }
    };
    post(12);
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(context->RunOne());
    }
    post(15);                          // wraps round the ring of 16 and grows it while wrapped
    context->Post([&] { post(40); });  // posted while the drain runs: left for later
    // 12 - 9 = 3 items are left from the first batch; with the 15 new ones and the one that posts
    // 40 more, that makes 19.
    EXPECT_EQ(context->Drain(), 19u);
    EXPECT_EQ(context->PendingCount(), 40u);
    auto other = ManualSynchronizationContext::Create();
    // If this change of context leaked out of its item, the check in the next item would see the
    // other context.
    context->Post([&] { SynchronizationContext::SetCurrent(other); });
    context->Post([&] { EXPECT_EQ(SynchronizationContext::Current(), context); });
    context->RunUntilIdle();
    EXPECT_EQ(SynchronizationContext::Current(), context);
    // 12 + 15 + 40 = 67 numbered items ran; the remaining items recorded no number.
    std::vector<int> expected(67);
    for (int i = 0; i < 67; ++i) {
        expected[static_cast<std::size_t>(i)] = i;
    }
    EXPECT_EQ(ran, expected);
}

// The running thread's own posts skip the lock; a post from another thread that happened before one
// of them must still run before it, and a drain takes what both had queued before it began.
TEST_F(TaskTest, ItemsFromTheRunningThreadAndFromOthersRunInPostingOrder) {
    std::vector<std::string> ran;
    const auto record = [&ran](std::string name) { return [&ran, name] { ran.push_back(name); }; };
    const auto postFromAnotherThread = [&](std::string name) {
        // Joining before returning fixes the order: this post has happened before the running
        // thread makes its next one.
        std::thread([&, name] { context->Post(record(name)); }).join();
    };
    context->Post([&] {
        context->Post(record("own 1"));
        postFromAnotherThread("other 1");
        context->Post(record("own 2"));
        postFromAnotherThread("other 2");
    });
    // The outer item and the four it posts, since RunUntilIdle also runs what is queued while it
    // works.
    EXPECT_EQ(context->RunUntilIdle(), 5u);
    EXPECT_EQ(ran, (std::vector<std::string>{"own 1", "other 1", "own 2", "other 2"}));

    ran.clear();
    context->Post([&] {
        context->Post(record("own, next drain"));
        postFromAnotherThread("other, next drain");
    });
    // Queued behind the outer item but before the drain starts, so the drain takes these 2 and
    // leaves the 2 that the outer item posts.
    postFromAnotherThread("other, this drain");
    EXPECT_EQ(context->Drain(), 2u);
    EXPECT_EQ(ran, (std::vector<std::string>{"other, this drain"}));
    EXPECT_EQ(context->PendingCount(), 2u);
    EXPECT_EQ(context->Drain(), 2u);
    EXPECT_EQ(ran, (std::vector<std::string>{"other, this drain", "own, next drain", "other, next drain"}));
}

Task<int> Doubled(Task<int> input) {
    co_return 2 * co_await input;
}

// Frames and states are made on one thread and freed on another, then made again from what that
// thread kept: every chain still ends with its own value.
TEST(TaskMemoryTest, TasksMadeAndFreedOnDifferentThreadsKeepTheirValues) {
    // Later rounds repeat the pattern with whatever memory the earlier ones left behind for reuse.
    for (int round = 0; round < 3; ++round) {
        std::vector<TaskCompletionSource<int>> sources(200);
        std::vector<Task<int>> chains;
        for (auto& source : sources) {
            chains.push_back(Doubled(source.Task()));
        }
        std::thread([&] {
            for (int i = 0; i < 200; ++i) {
                sources[static_cast<std::size_t>(i)].SetResult(i);
            }
        }).join();
        std::thread([&] {
            for (int i = 0; i < 200; ++i) {
                // Result blocks until the chain has ended, so the order in which the resumptions
                // run does not matter.
                EXPECT_EQ(chains[static_cast<std::size_t>(i)].Result(), 2 * i);
            }
            // The handles made on the test thread are let go on this one, which then creates new
            // tasks itself.
            chains.clear();
            sources.clear();
            std::vector<Task<int>> again;
            for (int i = 0; i < 200; ++i) {
                again.push_back(Doubled(Tasks::FromResult(i)));
            }
            for (int i = 0; i < 200; ++i) {
                EXPECT_EQ(again[static_cast<std::size_t>(i)].Result(), 2 * i);
            }
        }).join();
    }
}

TEST_F(TaskTest, RunUsesThePoolAndFollowsAnAnsweredTask) {
    Task<std::thread::id> plain = Tasks::Run([] { return std::this_thread::get_id(); });
    // The function answers a Task<int>, and Run gives back a plain Task<int> that ends with the
    // inner task's value, not a task within a task.
    Task<int> unwrapped = Tasks::Run([] { return Tasks::FromResult(9); });
    EXPECT_NE(plain.Result(), std::this_thread::get_id());
    EXPECT_EQ(unwrapped.Result(), 9);
}

TEST_F(TaskTest, DelayEndsAfterItsTimeAndCancelsOnItsToken) {
    const auto start = std::chrono::steady_clock::now();
    Task<void> delay = Tasks::Delay(30ms);
    delay.Wait();
    // Just the lower bound is checked, because a busy machine may end a delay late but it must
    // never end early.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 30ms);

    CancellationTokenSource cts;
    Task<void> long_delay = Tasks::Delay(std::chrono::hours(1), cts.Token());
    cts.Cancel();
    // Checked straight after Cancel with no wait: the delay is canceled before Cancel returns.
    EXPECT_TRUE(long_delay.IsCanceled());
    // Awaiters that treat cancellation as a normal end can use this wrapper, which completes
    // successfully when its task was canceled.
    EXPECT_TRUE(Tasks::SuppressCancellation(long_delay).IsCompletedSuccessfully());
    EXPECT_TRUE(Tasks::Delay(10ms, cts.Token()).IsCanceled()) << "an already-cancelled token";
}

// The timer thread waits for its earliest entry; cancelling that entry meanwhile, then scheduling
// another, wakes it with the cancelled entry gone (the address sanitizer tells a wait that still
// read the cancelled entry's time).
TEST(TimerTest, CancellingTheEntryTheTimerWaitsForLeavesItWaitingForTheOthers) {
    // Whether the timer thread is already waiting for the entry when it is cancelled depends on
    // timing, so many rounds are needed to meet that case.
    for (int round = 0; round < 200; ++round) {
        const auto far =
            Timer::ScheduleAfter(std::chrono::hours(1), [] { FAIL() << "a cancelled timer ran"; });
        ASSERT_TRUE(Timer::Cancel(far));
        // Ends within the guard only if the timer thread does not sleep on towards the cancelled
        // entry's hour.
        ASSERT_TRUE(Tasks::Delay(1ms).WaitFor(HANG_GUARD));
    }
}

TEST(CancellationTest, RegistrationsRunOnceNewestFirstAndDisposedOnesNot) {
    CancellationTokenSource cts;
    std::vector<int> order;
    auto r1 = cts.Token().Register([&] { order.push_back(1); });
    auto r2 = cts.Token().Register([&] { order.push_back(2); });
    auto r3 = cts.Token().Register([&] { order.push_back(3); });
    r2.Dispose();
    cts.Cancel();
    cts.Cancel();
    // Newest first gives 3 before 1, the disposed 2 is left out, and the second Cancel runs
    // nothing again.
    EXPECT_EQ(order, (std::vector{3, 1}));
    auto late = cts.Token().Register([&] { order.push_back(4); });
    EXPECT_EQ(order.back(), 4) << "registering on a cancelled token runs at once";
    EXPECT_THROW(cts.Token().ThrowIfCancellationRequested(), OperationCanceledException);
    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
}

TEST(TaskCompletionSourceTest, EndsExactlyOnce) {
    TaskCompletionSource<int> source;
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetCanceled());
    // Once the source has ended, the Try form reports the refusal with false while the plain form
    // throws; the first value stays.
    EXPECT_THROW(source.SetResult(2), InvalidOperationException);
    EXPECT_EQ(source.Task().Result(), 1);
    // A default-made Task belongs to no source or routine, so even asking for its state throws.
    EXPECT_THROW(Task<int>().IsCompleted(), NullReferenceException);
}

TEST(TaskLogTest, AnExceptionNobodyObservesIsLogged) {
    // Must be open before the faulted task is discarded, as the message is expected by the time
    // that temporary is gone.
    Log::ScopedCapture capture;
    (void)Throws(false);
    EXPECT_TRUE(capture.Contains("unobserved task exception: FormatException: bad"));
}

Task<void> CountOnContext(Task<void> input, int* counter) {
    co_await input;
    ++*counter;  // unsynchronised on purpose: every resumption runs on the one context thread
}

TEST(TaskStressSlow, ManyThreadsCompletingTasksThatContinueOnOneContext) {
    auto context = ManualSynchronizationContext::Create();
    ScopedSynchronizationContext scope(context);
    constexpr int kThreads = 8;
    constexpr int kPerThread = 2000;
    std::vector<TaskCompletionSource<void>> sources(kThreads * kPerThread);
    int counter = 0;
    std::vector<Task<void>> routines;
    routines.reserve(sources.size());
    for (auto& source : sources) {
        routines.push_back(CountOnContext(source.Task(), &counter));
    }
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The index is captured by value because the loop goes on changing its own copy while the
        // threads start.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // The slices do not overlap, so each source is completed once: thread 7, for
                // example, takes 14000 to 15999.
                sources[t * kPerThread + i].SetResult();
            }
        });
    }
    // Built while the threads are already completing sources, so the join may meet finished and
    // unfinished tasks alike.
    Task<void> all = Tasks::WhenAll(routines);
    // This thread has to run the context, for the increments are queued there. Once the join is
    // complete every routine has ended, so the counter is final.
    ASSERT_TRUE(context->RunUntil([&] { return all.IsCompleted(); }, HANG_GUARD));
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(counter, kThreads * kPerThread);
}

}  // namespace
}  // namespace Platform
