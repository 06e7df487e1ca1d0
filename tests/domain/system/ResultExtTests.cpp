/*
 * Checks how results are chained, both directly and through tasks: a success goes to the selector,
 * a failure passes by it unchanged, and an error or cancellation ends the returned task. Most
 * asynchronous tests queue work on a manual context and run it with RunUntilIdle, which lets them
 * look at a task before and after its continuation. The forms differ in whether they finish
 * inline, yield first or queue a continuation, and in how deeply they wrap errors, so each is
 * pinned separately. Later tests check which thread runs a selector and when its captures are
 * released.
 */
#include "domain/system/ResultExt.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/HangGuard.h"
#include "tests/support/TokenWatch.h"

namespace VRDA::Domain::System {
namespace {

using Handling::Code;
using Handling::Message;
using Platform::Task;
using Platform::TaskCompletionSource;
using VRDA::Tests::Support::HANG_GUARD;

// One shared exception object: exception pointers compare equal when they refer to the same
// object, so the tests can tell an error passed on from one that was rebuilt.
const std::exception_ptr kError = std::make_exception_ptr(Platform::FormatException("E"));

// The code, error and message here are the ones ExpectSameFailure looks for; change both together.
IResult<int> Failed() {
    return Result::Failure<int>(Code(31001004), kError, Message("m"));
}

// Takes results of any value type, since a failure of int has to come out as a failure of string
// with the same contents. The assertion ends this helper alone, not the calling test.
void ExpectSameFailure(const auto& result) {
    ASSERT_TRUE(result.IsFailure());
    EXPECT_EQ(result.AsFailure()->ErrorCode(), Code(31001004));
    EXPECT_EQ(result.AsFailure()->Exception(), kError);
    EXPECT_EQ(result.AsFailure()->Message().Value(), "m");
}

// The innermost error of an exception wrapped in aggregates, and how deep it sits.
std::pair<std::string, int> Unwrap(std::exception_ptr error) {
    // Each aggregate peeled off adds one to the depth. A plain FormatException therefore gives
    // depth 0, and one inside two aggregates gives 2.
    int depth = 0;
    for (;;) {
        try {
            std::rethrow_exception(error);
        } catch (const Platform::AggregateException& aggregate) {
            ++depth;
            error = aggregate.InnerException();
        } catch (...) {
            return {Platform::DescribeException(error), depth};
        }
    }
}

// What awaiting a finished task raises.
std::exception_ptr AwaitError(const Task<IResult<std::string>>& task) {
    // Wait wraps the task's error in an aggregate of its own, and that layer is removed here, so
    // Unwrap counts just the layers the task really holds. Call it on finished tasks: waiting on
    // the test thread for work queued to its own context would block. A task that succeeded gives
    // a null pointer.
    try {
        task.Wait();
    } catch (const Platform::AggregateException& e) {
        return e.InnerException();
    }
    return nullptr;
}

// The counter shows that the selector ran for the success alone. The FlatMap selector throws if
// called, so passing the failure on without an exception proves the same for it.
TEST(ResultExtTest, MapAndFlatMapPassFailuresOnWithoutCallingTheSelector) {
    int calls = 0;
    auto addOne = [&](int v) {
        ++calls;
        return v + 1;
    };
    IResult<int> mapped = ResultExt::Map(Result::Success(2), addOne);
    EXPECT_EQ(mapped.AsSuccess()->Result(), 3);
    EXPECT_EQ(calls, 1);

    ExpectSameFailure(ResultExt::Map(Failed(), addOne));
    ExpectSameFailure(
        ResultExt::FlatMap(Failed(), [&](int) -> IResult<std::string> { throw Platform::Exception(); }));
    EXPECT_EQ(calls, 1);

    EXPECT_THROW(ResultExt::Map(Result::Success(1), [](int) -> int { throw Platform::FormatException(); }),
                 Platform::FormatException)
        << "synchronous forms let a selector's error reach the caller";
}

// Success and failure alike must be handed on as the same object, not as an equal copy.
TEST(ResultExtTest, FlatMapAnswersTheVerySameObjectTheSelectorMade) {
    IResult<std::string> made = Result::Success(std::string("x"));
    IResult<std::string> failed = Result::Failure<std::string>(Code(1));
    EXPECT_TRUE(ResultExt::FlatMap(Result::Success(1), [&](int) { return made; }).SameObject(made));
    EXPECT_TRUE(ResultExt::FlatMap(Result::Success(1), [&](int) { return failed; }).SameObject(failed));
}

// A lazily produced sequence that counts how far it was read and fails past its end.
struct CountingResults {
    std::vector<IResult<int>> items;
    int* reads;
    struct Iterator {
        const CountingResults* owner;
        std::size_t index;
        const IResult<int>& operator*() const {
            // Reads are counted on dereference, not on increment, because stepping past an item
            // without looking at it is harmless.
            ++*owner->reads;
            if (index >= owner->items.size()) {
                throw Platform::InvalidOperationException("read past the first failure");
            }
            return owner->items[index];
        }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return index != other.index; }
    };
    Iterator begin() const { return {this, 0}; }
    // The end lies five places beyond the items, so a loop that does not stop at the failure goes
    // on to dereference a missing item and throws.
    Iterator end() const { return {this, items.size() + 5}; }
};

TEST(ResultExtTest, FlattenKeepsOrderAndStopsAtTheFirstFailure) {
    // An empty sequence is a success with an empty list, since nothing in it failed.
    IResult<std::vector<int>> empty = ResultExt::Flatten(std::vector<IResult<int>>{});
    EXPECT_TRUE(empty.AsSuccess()->Result().empty());

    auto all = ResultExt::Flatten(std::vector{Result::Success(1), Result::Success(2), Result::Success(3)});
    EXPECT_EQ(all.AsSuccess()->Result(), (std::vector{1, 2, 3}));

    int reads = 0;
    CountingResults lazy{{Result::Success(1), Failed(), Result::Failure<int>(Code(2))}, &reads};
    lazy.items.pop_back();  // anything after the first failure would throw when read
    auto flattened = ResultExt::Flatten(lazy);
    ExpectSameFailure(flattened);
    // Two items are left after the pop, a success and the failure: index 0 and index 1 are read,
    // and nothing after them.
    EXPECT_EQ(reads, 2);
}

// A manual context current on the test thread, as on the main thread.
class ResultExtAsyncTest : public ::testing::Test {
protected:
    // The context is declared before the scope that uses it, so it is built first and outlives the
    // scope. Work posted to it waits until a test runs it, which makes the order of steps
    // repeatable.
    std::shared_ptr<Platform::ManualSynchronizationContext> context =
        Platform::ManualSynchronizationContext::Create();
    Platform::ScopedSynchronizationContext scope{context};
};

// These forms take a finished result and not a task, yet they do not call the selector inside the
// call. Callers can rely on the returned task being unfinished until the context has run, for a
// failure as well as a success.
TEST_F(ResultExtAsyncTest, FormsOneAndFiveAlwaysYieldOnceFirst) {
    struct Case {
        const char* name;
        std::function<Task<IResult<std::string>>(IResult<int>, int*)> call;
    };
    std::vector<Case> cases = {
        {"FlatMapAsync form 1",
         [](IResult<int> r, int* calls) {
             return ResultExt::FlatMapAsync(r, [calls](int v) {
                 ++*calls;
                 return Result::Success(std::to_string(v));
             });
         }},
        {"MapAsync form 5",
         [](IResult<int> r, int* calls) {
             return ResultExt::MapAsync(r, [calls](int v) {
                 ++*calls;
                 return std::to_string(v);
             });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        Task<IResult<std::string>> fromSuccess = c.call(Result::Success(4), &calls);
        Task<IResult<std::string>> fromFailure = c.call(Failed(), &calls);
        EXPECT_FALSE(fromSuccess.IsCompleted());
        EXPECT_FALSE(fromFailure.IsCompleted());
        EXPECT_EQ(calls, 0);
        context->RunUntilIdle();
        EXPECT_EQ(fromSuccess.Result().AsSuccess()->Result(), "4");
        ExpectSameFailure(fromFailure.Result());
        // Two calls were made but the selector ran once, for the success; the failure waited for
        // the context too but bypassed it.
        EXPECT_EQ(calls, 1);
    }
}

// With a selector that answers a finished task, form two ends within the call and needs no run of
// the context. It waits only if the selector's task is still pending.
TEST_F(ResultExtAsyncTest, FormTwoCompletesInlineWhenItCan) {
    IResult<std::string> made = Result::Success(std::string("done"));
    int calls = 0;
    auto answerFinished = [&](int) {
        ++calls;
        return Platform::Tasks::FromResult(made);
    };
    // The context has not been run at this point, so a completed task shows that nothing was
    // queued.
    Task<IResult<std::string>> finished = ResultExt::FlatMapAsync(Result::Success(1), answerFinished);
    ASSERT_TRUE(finished.IsCompleted());
    EXPECT_TRUE(finished.Result().SameObject(made));

    Task<IResult<std::string>> fromFailure = ResultExt::FlatMapAsync(Failed(), answerFinished);
    ASSERT_TRUE(fromFailure.IsCompleted());
    ExpectSameFailure(fromFailure.Result());
    EXPECT_EQ(calls, 1);

    // The selector's task is still open when the call returns, so the returned task must stay open
    // as well and take over the outcome later.
    TaskCompletionSource<IResult<std::string>> pending;
    Task<IResult<std::string>> later =
        ResultExt::FlatMapAsync(Result::Success(1), [&](int) { return pending.Task(); });
    EXPECT_FALSE(later.IsCompleted());
    pending.SetException(kError);
    context->RunUntilIdle();
    EXPECT_EQ(Unwrap(AwaitError(later)), (std::pair<std::string, int>{"FormatException: E", 0}))
        << "form 2 passes the selector task's own error, unwrapped";

    TaskCompletionSource<IResult<std::string>> canceled;
    Task<IResult<std::string>> cancelledToo =
        ResultExt::FlatMapAsync(Result::Success(1), [&](int) { return canceled.Task(); });
    // Cancellation of the selector's task arrives as cancellation, not as an error.
    canceled.SetCanceled();
    context->RunUntilIdle();
    EXPECT_TRUE(cancelledToo.IsCanceled());
}

enum class SourceKind { Success, Failure, Faulted, Canceled };

// Every source is already finished when it is returned, so a later wait comes from the form under
// test and not from its source. The throw after the switch is reached only for a value outside the
// enum.
Task<IResult<int>> MakeSource(SourceKind kind) {
    switch (kind) {
        case SourceKind::Success:
            return Platform::Tasks::FromResult(Result::Success(7));
        case SourceKind::Failure:
            return Platform::Tasks::FromResult(Failed());
        case SourceKind::Faulted:
            return Platform::Tasks::FromException<IResult<int>>(kError);
        case SourceKind::Canceled:
            return Platform::Tasks::FromCanceled<IResult<int>>();
    }
    throw Platform::NotSupportedException();
}

// The forms that continue a task, each given a selector that turns 7 into "7".
struct TaskForm {
    const char* name;
    // The arguments are the source, a counter raised on each selector call, and the flag that each
    // form takes last. A form that skips the selector leaves the counter at zero.
    std::function<Task<IResult<std::string>>(Task<IResult<int>>, int*, bool)> call;
};

// The selectors differ in what they answer: form 3 a result, form 4 a task of a result, form 6 a
// plain value and form 7 a task of a value. All give "7" from 7, so one set of checks fits all
// four.
std::vector<TaskForm> TaskForms() {
    return {
        {"FlatMapAsync form 3",
         [](Task<IResult<int>> s, int* calls, bool flag) {
             return ResultExt::FlatMapAsync(
                 s,
                 [calls](int v) {
                     ++*calls;
                     return Result::Success(std::to_string(v));
                 },
                 flag);
         }},
        {"FlatMapAsync form 4",
         [](Task<IResult<int>> s, int* calls, bool flag) {
             return ResultExt::FlatMapAsync(
                 s,
                 [calls](int v) {
                     ++*calls;
                     return Platform::Tasks::FromResult(Result::Success(std::to_string(v)));
                 },
                 flag);
         }},
        {"MapAsync form 6",
         [](Task<IResult<int>> s, int* calls, bool flag) {
             return ResultExt::MapAsync(
                 s,
                 [calls](int v) {
                     ++*calls;
                     return std::to_string(v);
                 },
                 flag);
         }},
        {"MapAsync form 7",
         [](Task<IResult<int>> s, int* calls, bool flag) {
             return ResultExt::MapAsync(
                 s,
                 [calls](int v) {
                     ++*calls;
                     return Platform::Tasks::FromResult(std::to_string(v));
                 },
                 flag);
         }},
    };
}

// Runs each form against each outcome of the source. The selector is called for a success alone; a
// failure, an error and a cancellation reach the returned task without it.
TEST_F(ResultExtAsyncTest, TaskFormsAlwaysQueueTheirContinuationAndCarryEveryOutcome) {
    for (const auto& form : TaskForms()) {
        for (SourceKind kind :
             {SourceKind::Success, SourceKind::Failure, SourceKind::Faulted, SourceKind::Canceled}) {
            SCOPED_TRACE(std::string(form.name) + " source " + std::to_string(static_cast<int>(kind)));
            int calls = 0;
            Task<IResult<std::string>> task = form.call(MakeSource(kind), &calls, true);
            EXPECT_FALSE(task.IsCompleted()) << "never inside the call, even on a finished source";
            EXPECT_EQ(calls, 0);
            context->RunUntilIdle();
            ASSERT_TRUE(task.IsCompleted());
            switch (kind) {
                case SourceKind::Success:
                    EXPECT_EQ(task.Result().AsSuccess()->Result(), "7");
                    EXPECT_EQ(calls, 1);
                    break;
                case SourceKind::Failure:
                    ExpectSameFailure(task.Result());
                    EXPECT_EQ(calls, 0);
                    break;
                case SourceKind::Faulted:
                    // AwaitError has already removed the layer that Wait adds, so the depth of 1
                    // is a layer the form itself put around the source's error. Form two, by
                    // contrast, gives 0 for its selector's task.
                    EXPECT_EQ(Unwrap(AwaitError(task)),
                              (std::pair<std::string, int>{"FormatException: E", 1}))
                        << "a faulted source arrives wrapped one aggregate deeper";
                    EXPECT_EQ(calls, 0);
                    break;
                case SourceKind::Canceled:
                    EXPECT_TRUE(task.IsCanceled());
                    EXPECT_EQ(calls, 0);
                    break;
            }
        }
    }
}

// Each form adds one aggregate to the error of its source, so two in a row give depth 2. Code that
// looks for the original error has to unwrap repeatedly, not once.
TEST_F(ResultExtAsyncTest, TwoTaskFormsInARowNestTheAggregateTwice) {
    auto first = ResultExt::MapAsync(MakeSource(SourceKind::Faulted), [](int v) { return v; });
    auto second = ResultExt::MapAsync(first, [](int v) { return std::to_string(v); });
    context->RunUntilIdle();
    EXPECT_EQ(Unwrap(AwaitError(second)), (std::pair<std::string, int>{"FormatException: E", 2}));
}

// An error raised in the selector, or by the task it answers, is passed on as the same object with
// no aggregate around it, unlike an error from the source. A cancelled inner task cancels the
// outer one.
TEST_F(ResultExtAsyncTest, ASelectorErrorOrItsTasksOutcomeEndsTheReturnedTask) {
    auto throwing = ResultExt::FlatMapAsync(
        MakeSource(SourceKind::Success), [](int) -> IResult<std::string> { std::rethrow_exception(kError); });
    auto faultedInner = ResultExt::MapAsync(MakeSource(SourceKind::Success), [](int) {
        return Platform::Tasks::FromException<std::string>(kError);
    });
    auto canceledInner = ResultExt::FlatMapAsync(MakeSource(SourceKind::Success), [](int) {
        return Platform::Tasks::FromCanceled<IResult<std::string>>();
    });
    // A default-built task stands for a selector that answers no task at all. It ends the returned
    // task with a null reference error and does not leave it waiting forever.
    auto noTask = ResultExt::FlatMapAsync(MakeSource(SourceKind::Success),
                                          [](int) { return Task<IResult<std::string>>(); });
    context->RunUntilIdle();
    EXPECT_EQ(AwaitError(throwing), kError);
    EXPECT_EQ(AwaitError(faultedInner), kError);
    EXPECT_TRUE(canceledInner.IsCanceled());
    // Searching backwards from position 0 matches a prefix alone, so the test depends on the
    // exception's name and not on its text.
    EXPECT_EQ(Unwrap(AwaitError(noTask)).first.rfind("NullReferenceException", 0), 0u);
}

TEST_F(ResultExtAsyncTest, WithTheFlagFalseTheContinuationRunsOnTheCurrentSchedulerButTheTaskEndsHere) {
    // Written on a pool thread and read after the task is seen to be complete, so the two accesses
    // do not overlap.
    std::thread::id selectorThread;
    auto task = ResultExt::MapAsync(
        MakeSource(SourceKind::Success),
        [&](int v) {
            selectorThread = std::this_thread::get_id();
            return v;
        },
        false);
    // The selector runs on the pool, but the returned task is completed through this context, so
    // the context has to be pumped while waiting. RunUntilIdle could return before the pool has
    // posted anything. The guard bounds the wait if the task never ends.
    ASSERT_TRUE(context->RunUntil([&] { return task.IsCompleted(); }, HANG_GUARD));
    EXPECT_NE(selectorThread, std::this_thread::get_id()) << "the default scheduler is the thread pool";
    EXPECT_EQ(task.Result().AsSuccess()->Result(), 7);
}

// Work a selector queues to the current scheduler comes back to the caller's context, not the pool;
// the same holds after a scheduler of its own ran work inside the selector.
TEST_F(ResultExtAsyncTest, ASelectorOnTheContextQueuesToTheContextsScheduler) {
    std::shared_ptr<Platform::TaskScheduler> seen;
    std::thread::id queuedOn;
    auto task = ResultExt::MapAsync(MakeSource(SourceKind::Success), [&](int v) {
        {
            // The inner scope makes the pool scheduler current for a moment. When it closes, the
            // context's scheduler must be current again, which the line after the block captures.
            Platform::detail::SchedulerScope inner(Platform::TaskScheduler::Default().get());
            EXPECT_EQ(Platform::TaskScheduler::Current(), Platform::TaskScheduler::Default());
        }
        seen = Platform::TaskScheduler::Current();
        // The work is queued from inside the selector, and the same RunUntilIdle picks it up, so
        // it must record the test's own thread.
        seen->QueueTask([&] { queuedOn = std::this_thread::get_id(); });
        return v;
    });
    context->RunUntilIdle();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    ASSERT_NE(seen, nullptr);
    EXPECT_NE(seen, Platform::TaskScheduler::Default());
    EXPECT_EQ(seen, Platform::TaskScheduler::FromCurrentSynchronizationContext());
    EXPECT_EQ(queuedOn, std::this_thread::get_id());
    EXPECT_EQ(Platform::TaskScheduler::Current(), Platform::TaskScheduler::Default())
        << "outside the selector the scheduler is the pool again";
}

// What a selector holds (doubles, say) goes with the continuation before anyone is told that the
// returned task has ended, not some time after on the caller's context.
TEST_F(ResultExtAsyncTest, TheSelectorIsGoneOnceTheReturnedTaskIsSeenToEnd) {
    using Token = std::shared_ptr<const int>;
    struct SelectorForm {
        const char* name;
        // A plain function pointer, so the starting lambdas can capture nothing: the token has to
        // come in as an argument, and no hidden copy stays in the table.
        Task<IResult<std::string>> (*start)(Token token, Task<std::string> later);
    };
    const SelectorForm forms[] = {
        {"FlatMapAsync form 3",
         [](Token token, Task<std::string>) {
             return ResultExt::FlatMapAsync(MakeSource(SourceKind::Success),
                                            [token](int v) { return Result::Success(std::to_string(v)); });
         }},
        {"MapAsync form 7 answering a finished task",
         [](Token token, Task<std::string>) {
             return ResultExt::MapAsync(MakeSource(SourceKind::Success), [token](int v) {
                 return Platform::Tasks::FromResult(std::to_string(v));
             });
         }},
        {"MapAsync form 7 answering a task that ends later",
         [](Token token, Task<std::string> later) {
             return ResultExt::MapAsync(MakeSource(SourceKind::Success),
                                        [token, later](int) { return later; });
         }},
    };
    for (const auto& form : forms) {
        auto token = std::make_shared<const int>(7);
        const std::weak_ptr<const int> watch = token;
        TaskCompletionSource<std::string> later;
        // The token is moved in, so the test keeps just the weak pointer. If that has not expired,
        // something inside the form still holds the selector.
        Task<IResult<std::string>> task = form.start(std::move(token), later.Task());
        bool heldWhenTold = false;
        // The callback runs when the task ends and records at that moment whether the selector's
        // captures are still alive. Checking after RunUntilIdle would be too late, as a slow
        // release would have happened by then.
        task.StatePtr()->OnCompleted([&] { heldWhenTold = !watch.expired(); });
        context->RunUntilIdle();
        // The first run calls the selector, and the form that answers the open task is left
        // waiting. Setting the result and running again lets it finish; for the other two forms
        // this changes nothing.
        later.SetResult("7");
        context->RunUntilIdle();
        ASSERT_TRUE(task.IsCompletedSuccessfully()) << form.name;
        EXPECT_EQ(task.Result().AsSuccess()->Result(), "7") << form.name;
        EXPECT_FALSE(heldWhenTold) << form.name;
    }
}

// On the current scheduler the continuation runs on the pool: what its selector holds goes before the
// continuation ends anything, not when its frame is destroyed there some time after. The returned task
// ends where its caller awaits, so the watch looks at the next end the selector's thread publishes: a
// selector's task that is still running leaves the continuation waiting there.
TEST(ResultExtPoolTest, TheSelectorIsGoneOnceTheContinuationEndsATask) {
    using VRDA::Tests::Support::EndWatch;
    using VRDA::Tests::Support::Token;
    struct SelectorForm {
        const char* name;
        Task<IResult<std::string>> (*start)(Token token, Task<IResult<int>> source, Task<void> later);
    };
    const SelectorForm forms[] = {
        {"FlatMapAsync answering a result",
         [](Token token, Task<IResult<int>> source, Task<void>) {
             return ResultExt::FlatMapAsync(
                 std::move(source),
                 [token](int v) {
                     // Marks the pool thread the selector runs on, which is not known beforehand,
                     // so that the watch looks at an end published by that thread.
                     EndWatch::MarkThisThread();
                     return Result::Success(std::to_string(v));
                 },
                 false);
         }},
        {"MapAsync answering a value",
         [](Token token, Task<IResult<int>> source, Task<void>) {
             return ResultExt::MapAsync(
                 std::move(source),
                 [token](int v) {
                     EndWatch::MarkThisThread();
                     return std::to_string(v);
                 },
                 false);
         }},
        {"MapAsync answering a task that ends later",
         [](Token token, Task<IResult<int>> source, Task<void> later) {
             return ResultExt::MapAsync(
                 std::move(source),
                 [token, later](int v) {
                     EndWatch::MarkThisThread();
                     // The inner task waits for a signal the test has not given yet, so it is
                     // still running when the selector returns. The continuation then has to wait
                     // for it, and its captures must be gone already.
                     return Platform::Tasks::Run([v, later] {
                         later.Wait();
                         return std::to_string(v);
                     });
                 },
                 false);
         }},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        EndWatch watch;
        auto token = std::make_shared<const int>(7);
        const std::weak_ptr<const int> handed = token;
        TaskCompletionSource<IResult<int>> source;
        TaskCompletionSource<void> later;
        // Starts as true, so the final check fails if the callback never ran.
        bool heldAtEnd = true;
        // The watch is set before the form starts. The source is completed only after that, so the
        // end being looked for cannot slip by unseen.
        watch.WatchNextEndOnMarkedThread([&] { heldAtEnd = !handed.expired(); });
        Task<IResult<std::string>> task = form.start(std::move(token), source.Task(), later.Task());
        source.SetResult(Result::Success(7));
        // The look has to happen before the later signal is given, because the third form is meant
        // to be caught while its inner task is still running. Signalling first could let it finish
        // and hide a late release.
        ASSERT_TRUE(watch.WaitUntilLooked());
        later.SetResult();
        ASSERT_TRUE(task.WaitFor(HANG_GUARD));
        EXPECT_FALSE(heldAtEnd);
        EXPECT_EQ(task.Result().AsSuccess()->Result(), "7");
    }
}

// No context is installed here, and with the flag true these forms need one to continue on. The
// returned task is faulted at once, while the source is still open.
TEST(ResultExtNoContextTest, TaskFormsFaultWithoutAContextAndNeverRunTheSelector) {
    for (const auto& form : TaskForms()) {
        SCOPED_TRACE(form.name);
        int calls = 0;
        TaskCompletionSource<IResult<int>> source;
        Task<IResult<std::string>> task = form.call(source.Task(), &calls, true);
        ASSERT_TRUE(task.IsFaulted());
        EXPECT_EQ(Unwrap(AwaitError(task)).first.rfind("InvalidOperationException", 0), 0u);
        // Completing the source afterwards shows that no continuation was left attached to it: the
        // selector still does not run.
        source.SetResult(Result::Success(1));
        EXPECT_EQ(calls, 0);
    }
}

}  // namespace
}  // namespace VRDA::Domain::System
