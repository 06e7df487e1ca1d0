/*
 * Checks what becomes of a coroutine whose task belongs to an owner when that owner is destroyed
 * around a wait, and that such a task otherwise behaves as a plain one. Components start the
 * coroutines and write into a Probe the test keeps, so the outcome can be read once the owner is
 * gone. The first test pairs four kinds of wait with three moments of destruction and runs a
 * surviving sibling beside each. The last uses an owner that is no component, waits on the pool,
 * and asks whether a parameter is still held when the task's end is published.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/SynchronizationContext.h"
#include "platform/core/Log.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/OwnedTask.h"
#include "tests/support/HangGuard.h"
#include "tests/support/TokenWatch.h"

namespace Platform::Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VRDA::Tests::Support::EndWatch;
using VRDA::Tests::Support::HANG_GUARD;
using VRDA::Tests::Support::Token;
using VRDA::Tests::Support::ValueAfterAPoolHop;

// What one owner's coroutine did, kept outside the owner so that it can be read after the owner is gone.
struct Probe {
    std::vector<std::string> journal;
    int localsDestroyed = 0;
    TaskCompletionSource<void> release;
    bool ready = false;
    int polls = 0;
    // Stays -1 unless OnDestroy runs; the test clamps it to 0 before comparing it with polls.
    int pollsWhenGone = -1;

    // Ends all four kinds of wait at once: the task waits follow the completion source, while the
    // frame wait and the routine poll the flag.
    void Release() {
        release.TrySetResult();
        ready = true;
    }
};

// Counts its own destruction, as any local of a coroutine frame would release what it holds.
class Local {
public:
    explicit Local(Probe* probe) : m_probe(probe) {}
    // A copy would count a second destruction for the same frame.
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;
    ~Local() { ++m_probe->localsDestroyed; }

private:
    Probe* m_probe;
};

enum class Awaited { FrameWait, Task, NestedTask, Routine };
enum class Gone { AskedBeforeTheWait, DuringTheWait, AfterTheWaitEnded };

// Polls through the probe and not the owner, so the predicate reads nothing that dies with the
// owner.
Routine UntilReady(Probe* probe) {
    co_yield Wait::Until([probe] { return probe->ready; });
}

class Owner final : public Component {
public:
    explicit Owner(Probe& probe) : m_probe(&probe) {}

    OwnedTask<void> Run(Awaited awaited) {
        // Sits in the coroutine frame, so localsDestroyed shows that the frame was released even
        // when the code after the wait never runs.
        const Local local(m_probe);
        m_probe->journal.push_back("begin");
        if (awaited == Awaited::FrameWait) {
            // Reads the owner itself: after its destruction that would touch freed memory.
            FrameWait ready = WaitUntil([this] {
                ++m_probe->polls;
                return m_probe->ready;
            });
            co_await ready;
        } else if (awaited == Awaited::Task) {
            Task<void> released = m_probe->release.Task();
            co_await released;
        } else if (awaited == Awaited::NestedTask) {
            Task<void> inner = Inner();
            co_await inner;
        } else {
            const RoutineHandle routine = StartCoroutine(UntilReady(m_probe));
            Task<void> ended = routine.Completion();
            co_await ended;
        }
        // Name() reads the component, so this line may run only while the owner exists.
        m_probe->journal.push_back("resumed on " + Name());
    }

protected:
    // Takes a snapshot of the count; a poll made after this point would push polls past it and
    // fail the comparison in the test.
    void OnDestroy() override { m_probe->pollsWhenGone = m_probe->polls; }

private:
    // Adds a second frame with its own Local beneath Run. Both must be released when the owner
    // goes during the inner wait.
    OwnedTask<void> Inner() {
        const Local local(m_probe);
        Task<void> released = m_probe->release.Task();
        co_await released;
        m_probe->journal.push_back("inner resumed on " + Name());
    }

    Probe* m_probe;
};

const char* NameOf(Awaited awaited) {
    switch (awaited) {
        case Awaited::FrameWait:
            return "frame wait";
        case Awaited::Task:
            return "task";
        case Awaited::NestedTask:
            return "nested owned task";
        case Awaited::Routine:
            return "routine of the owner";
    }
    return "?";
}

const char* NameOf(Gone gone) {
    switch (gone) {
        case Gone::AskedBeforeTheWait:
            return "destroy asked for before the wait began";
        case Gone::DuringTheWait:
            return "destroyed during the wait";
        case Gone::AfterTheWaitEnded:
            return "destroyed after the wait ended, before the resumption";
    }
    return "?";
}

TEST(OwnedTaskTest, AnOwnerDestroyedAroundAWaitEndsItsTaskUnresumedWhileASiblingGoesOn) {
    for (const Awaited awaited : {Awaited::FrameWait, Awaited::Task, Awaited::NestedTask, Awaited::Routine}) {
        for (const Gone gone : {Gone::AskedBeforeTheWait, Gone::DuringTheWait, Gone::AfterTheWaitEnded}) {
            SCOPED_TRACE(std::string(NameOf(awaited)) + ", " + NameOf(gone));
            // The nested case holds one Local in Run and one in Inner; the routine case still
            // counts 1, because UntilReady has no Local.
            const int frames = awaited == Awaited::NestedTask ? 2 : 1;
            // The probes are declared before the host, so they are destroyed after it and the
            // owners' pointers to them hold through its teardown.
            Probe mine;
            Probe theirs;
            const Log::ScopedCapture log;
            HeadlessHost host;
            host.BootEmptyScene();
            GameObject* doomed = GameObject::Create("Doomed");
            Owner& owner = doomed->AddComponent<Owner>(mine);
            GameObject* kept = GameObject::Create("Kept");
            // Keeps the sibling through the scene load that removes the doomed object in the last
            // case.
            DontDestroyOnLoad(kept);
            Owner& sibling = kept->AddComponent<Owner>(theirs);
            host.Step();

            if (gone == Gone::AskedBeforeTheWait) {
                // The destruction takes effect only in a later step, so Run can still be called on
                // the owner below.
                Destroy(doomed);
            }
            const Task<void> task = owner.Run(awaited);
            const Task<void> siblingTask = sibling.Run(awaited);
            host.Step();
            if (gone == Gone::DuringTheWait) {
                Destroy(doomed);
                host.Step();
            }
            // Comes after the owner is gone in the first two cases, and while it still exists in
            // the third.
            mine.Release();
            theirs.Release();
            if (gone == Gone::AfterTheWaitEnded) {
                // The owner goes at the start of the next frame, before any resumption is run.
                SceneManager::LoadSceneAsync("Test");
            }
            host.Step(3);

            EXPECT_THAT(mine.journal, ElementsAre("begin"));
            EXPECT_EQ(mine.localsDestroyed, frames);
            EXPECT_TRUE(task.IsCanceled());
            // Only the frame wait polls; for the other kinds both sides are 0.
            EXPECT_EQ(mine.polls, std::max(mine.pollsWhenGone, 0));
            if (awaited == Awaited::NestedTask) {
                EXPECT_THAT(theirs.journal, ElementsAre("begin", "inner resumed on Kept", "resumed on Kept"));
            } else {
                EXPECT_THAT(theirs.journal, ElementsAre("begin", "resumed on Kept"));
            }
            EXPECT_EQ(theirs.localsDestroyed, frames);
            EXPECT_TRUE(siblingTask.IsCompletedSuccessfully());
            // A cancelled end is no failure: nothing is reported.
            EXPECT_THAT(log.Entries(), IsEmpty());
        }
    }
}

// The body never uses the owner. It is in the parameter list because that is all this free
// function has to tie the task to it.
OwnedTask<int> Twice(Owner& /*owner*/, Task<int> value) {
    const int once = co_await value;
    co_return once * 2;
}

TEST(OwnedTaskTest, WhileTheOwnerLivesAnOwnedTaskAwaitsAsATaskDoes) {
    Probe probe;
    HeadlessHost host;
    host.BootEmptyScene();
    Owner& owner = GameObject::Create("Owner")->AddComponent<Owner>(probe);

    // Finished already: it goes on inside the call.
    const Task<int> ready = Twice(owner, Tasks::FromResult(21));
    EXPECT_EQ(ready.Result(), 42);

    TaskCompletionSource<int> failing;
    // The exception is raised again at the co_await in Twice, so the doubling is skipped and the
    // returned task faults.
    const Task<int> failed = Twice(owner, failing.Task());
    failing.SetException(std::make_exception_ptr(InvalidOperationException("no value")));
    host.Step();
    EXPECT_TRUE(failed.IsFaulted());
}

// An owner of owned tasks that hop to the pool, which a row may destroy while one waits.
class PoolHopper {
public:
    // An owner need not be a Component; this one offers nothing but its life.
    const std::shared_ptr<detail::ObjectLife>& Life() const noexcept { return m_lifespan.Life(); }

private:
    Lifespan m_lifespan;
};

OwnedTask<void> NothingAfterAPoolHop(PoolHopper& /*owner*/, Token token, Task<void> gate) {
    // The pool thread blocks until the gate is set, so the owned task is sure to be still waiting
    // when the call returns. The lambda holds its own copy of the gate.
    auto hop = Tasks::Run([gate] { gate.Wait(); });
    co_await hop;
    (void)token;
}

using Started = Platform::detail::StateHold<Platform::detail::TaskStateBase>;

struct OwnedWorkForm {
    const char* name;
    // Starts an owned task that is handed token and waits on the pool for gate.
    Started (*start)(std::unique_ptr<PoolHopper>& owner, Token token, Task<void> gate);
    bool canceled;
};

const OwnedWorkForm kOwnedWorkForms[] = {
    {"an owned task answering a value",
     [](std::unique_ptr<PoolHopper>& owner, Token token, Task<void> gate) -> Started {
         // The OwnedTask is a temporary that ends with this statement; the returned hold keeps
         // only its state.
         return ValueAfterAPoolHop<OwnedTask<int>>(*owner, std::move(token), std::move(gate)).StatePtr();
     },
     false},
    {"an owned task answering nothing",
     [](std::unique_ptr<PoolHopper>& owner, Token token, Task<void> gate) -> Started {
         return NothingAfterAPoolHop(*owner, std::move(token), std::move(gate)).StatePtr();
     },
     false},
    {"an owned task whose owner went while it waited",
     [](std::unique_ptr<PoolHopper>& owner, Token token, Task<void> gate) -> Started {
         Started started =
             ValueAfterAPoolHop<OwnedTask<int>>(*owner, std::move(token), std::move(gate)).StatePtr();
         // The gate is not set until start has returned, so the owner goes while the coroutine is
         // still waiting.
         owner.reset();
         return started;
     },
     true},
};

// Whoever sees an owned task end may count on its frame, parameters and all, being gone: also when
// the frame was destroyed on its wait because the owner went. The watch looks the moment the end is
// published.
TEST(OwnedTaskTest, WhatAnOwnedTaskWasHandedIsGoneOnceItsEndIsPublished) {
    auto context = ManualSynchronizationContext::Create();
    // Continuations captured on this thread go to the manual context and run when RunUntil pumps
    // it.
    ScopedSynchronizationContext scope(context);
    for (const auto& form : kOwnedWorkForms) {
        SCOPED_TRACE(form.name);
        EndWatch watch;
        auto owner = std::make_unique<PoolHopper>();
        auto token = std::make_shared<const int>(7);
        // Taken before the token is moved away. The test keeps no strong reference, so expired()
        // tells whether the coroutine has let go of it.
        const std::weak_ptr<const int> handed = token;
        TaskCompletionSource<void> gate;
        // Starts at the failing value, so a watch that never looked cannot pass.
        bool heldAtEnd = true;
        const Started started = form.start(owner, std::move(token), gate.Task());
        watch.Watch(started.get(), [&] { heldAtEnd = !handed.expired(); });
        gate.SetResult();
        ASSERT_TRUE(context->RunUntil([&] { return started->IsCompleted(); }, HANG_GUARD));
        // The callback writes heldAtEnd, so it is read only after the watch reports that it has
        // looked.
        ASSERT_TRUE(watch.WaitUntilLooked());
        EXPECT_FALSE(heldAtEnd);
        EXPECT_EQ(started->Status() == TaskStatus::Canceled, form.canceled);
    }
}

}  // namespace
}  // namespace Platform::Engine::Testing
