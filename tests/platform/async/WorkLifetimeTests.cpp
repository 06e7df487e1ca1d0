#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/async/SynchronizationContext.h"
#include "platform/async/Task.h"
#include "tests/support/HangGuard.h"
#include "tests/support/TokenWatch.h"

// Whoever sees a task end may count on the work that ended it being gone, and on the side that
// ended it holding nothing of the task: a test that ends right after its wait destroys its doubles
// itself, not a pool thread some time later (after the mocking library is gone, at exit).
namespace Platform {
namespace {

using VRDA::Tests::Support::EndWatch;
using VRDA::Tests::Support::HANG_GUARD;
using VRDA::Tests::Support::NoOwner;
using VRDA::Tests::Support::Signal;
using VRDA::Tests::Support::Token;
using VRDA::Tests::Support::ValueAfterAPoolHop;

Task<int> ThrowAfterAPoolHop(Token token, Task<void> gate) {
    auto hop = Tasks::Run([gate] { gate.Wait(); });
    co_await hop;
    throw FormatException("thrown after " + std::to_string(*token));
}

NoOwner kNoOwner;

// The state of a task that a form started, for the watch to know it by.
using Started = detail::StateHold<detail::TaskStateBase>;

struct WorkForm {
    const char* name;
    // Starts work that is handed token and ends its task on the pool once gate has opened.
    Started (*start)(Token token, Task<void> gate);
};

const WorkForm kWorkForms[] = {
    {"Run answering a value",
     [](Token token, Task<void> gate) -> Started {
         return Tasks::Run([token, gate] {
                    gate.Wait();
                    return *token;
                })
             .StatePtr();
     }},
    {"Run answering nothing",
     [](Token token, Task<void> gate) -> Started {
         return Tasks::Run([token, gate] {
                    gate.Wait();
                    (void)token;
                })
             .StatePtr();
     }},
    {"Run that throws",
     [](Token token, Task<void> gate) -> Started {
         return Tasks::Run([token, gate]() -> int {
                    gate.Wait();
                    throw FormatException(std::to_string(*token));
                })
             .StatePtr();
     }},
    {"Run answering a finished task",
     [](Token token, Task<void> gate) -> Started {
         return Tasks::Run([token, gate] {
                    gate.Wait();
                    return Tasks::FromResult(*token);
                })
             .StatePtr();
     }},
    {"Run answering a routine that ends on the pool",
     [](Token token, Task<void> gate) -> Started {
         return Tasks::Run([token, gate] { return ValueAfterAPoolHop<Task<int>>(kNoOwner, token, gate); })
             .StatePtr();
     }},
    {"a routine that ends on the pool",
     [](Token token, Task<void> gate) -> Started {
         return ValueAfterAPoolHop<Task<int>>(kNoOwner, std::move(token), std::move(gate)).StatePtr();
     }},
    {"a routine that throws on the pool",
     [](Token token, Task<void> gate) -> Started {
         return ThrowAfterAPoolHop(std::move(token), std::move(gate)).StatePtr();
     }},
    {"ContinueWith on the pool answering a value",
     [](Token token, Task<void> gate) -> Started {
         return gate.ContinueWith([token](Task<void>) { return *token; }, TaskScheduler::Default())
             .StatePtr();
     }},
    {"ContinueWith on the pool that throws",
     [](Token token, Task<void> gate) -> Started {
         return gate
             .ContinueWith([token](Task<void>) -> int { throw FormatException(std::to_string(*token)); },
                           TaskScheduler::Default())
             .StatePtr();
     }},
};

// The watch looks on the ending side the moment the end is published, so a late release shows on
// every run, on an idle machine too.
TEST(TaskWorkLifetimeTest, WhatAWorkWasHandedIsGoneOnceItsEndIsPublished) {
    for (const auto& form : kWorkForms) {
        SCOPED_TRACE(form.name);
        EndWatch watch;
        auto token = std::make_shared<const int>(7);
        const std::weak_ptr<const int> handed = token;
        TaskCompletionSource<void> gate;
        bool heldAtEnd = true;
        Started started = form.start(std::move(token), gate.Task());
        watch.Watch(started.get(), [&] { heldAtEnd = !handed.expired(); });
        gate.SetResult();
        ASSERT_TRUE(watch.WaitUntilLooked());
        EXPECT_FALSE(heldAtEnd);
        ASSERT_TRUE(started->WaitFor(HANG_GUARD));
        started->MarkObserved();
    }
}

struct AnsweringForm {
    const char* name;
    // Starts work that answers token on the pool once gate has opened.
    Task<Token> (*start)(Token token, Task<void> gate);
};

Task<Token> TokenAfter(Task<void> gate, Token token) {
    auto hop = Tasks::Run([gate] { gate.Wait(); });
    co_await hop;
    co_return token;
}

const AnsweringForm kAnsweringForms[] = {
    {"Run",
     [](Token token, Task<void> gate) {
         return Tasks::Run([token, gate] {
             gate.Wait();
             return token;
         });
     }},
    {"Run answering a routine that ends on the pool",
     [](Token token, Task<void> gate) {
         return Tasks::Run([token, gate] { return TokenAfter(gate, token); });
     }},
    {"ContinueWith on the pool",
     [](Token token, Task<void> gate) {
         return gate.ContinueWith([token](Task<void>) { return token; }, TaskScheduler::Default());
     }},
};

Task<void> AwaitAndLetGo(Task<Token> task) {
    (void)co_await task;
}

// The answer is the task's value: once a waiter that finds the end has taken it and let go of the
// task, nothing else may hold it. The ending side is held where it has published, so the waiter
// always finds the end, and finds it then.
TEST(TaskAnswerLifetimeTest, AnAnswerIsGoneOnceAWaiterThatFindsTheEndTakesItAndLetsGo) {
    auto context = ManualSynchronizationContext::Create();
    ScopedSynchronizationContext scope(context);
    for (const auto& form : kAnsweringForms) {
        SCOPED_TRACE(form.name);
        EndWatch watch;
        auto token = std::make_shared<const int>(7);
        const std::weak_ptr<const int> answer = token;
        TaskCompletionSource<void> gate;
        Signal published;
        Signal looked;
        Task<Token> task = form.start(std::move(token), gate.Task());
        watch.Watch(task, [&] {
            published.Set();
            ASSERT_TRUE(looked.Wait());
        });
        gate.SetResult();
        ASSERT_TRUE(published.Wait());
        Task<void> awaiting = AwaitAndLetGo(std::move(task));
        EXPECT_TRUE(awaiting.IsCompletedSuccessfully());
        EXPECT_TRUE(answer.expired());
        looked.Set();
        ASSERT_TRUE(watch.WaitUntilLooked());
    }
}

}  // namespace
}  // namespace Platform
