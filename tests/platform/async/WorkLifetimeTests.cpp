#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "tests/support/HangGuard.h"
#include "tests/support/TokenWatch.h"

// Whoever sees a task end may count on the work that ended it being gone, and on the side that
// ended it holding nothing of the task: a test that ends right after its wait destroys its doubles
// itself, not a pool thread some time later (after the mocking library is gone, at exit).
namespace Platform {
namespace {

using VRDA::Tests::Support::HANG_GUARD;
using VRDA::Tests::Support::kTokenRuns;
using VRDA::Tests::Support::RunsThatLeftTheirTokenHeld;
using VRDA::Tests::Support::Token;

Task<int> ValueAfterAPoolHop(Token token) {
    co_await Tasks::Run([] {});
    co_return *token;
}

Task<int> ThrowAfterAPoolHop(Token token) {
    co_await Tasks::Run([] {});
    throw FormatException("thrown after " + std::to_string(*token));
}

template <class T>
void WaitForEnd(const Task<T>& task) {
    ASSERT_TRUE(task.WaitFor(HANG_GUARD));
}

struct WorkForm {
    const char* name;
    // Starts work that is handed token and blocks until its task's end is seen.
    void (*runAndWait)(Token token);
};

const WorkForm kWorkForms[] = {
    {"Run answering a value", [](Token token) { WaitForEnd(Tasks::Run([token] { return *token; })); }},
    {"Run answering nothing", [](Token token) { WaitForEnd(Tasks::Run([token] { (void)token; })); }},
    {"Run that throws",
     [](Token token) {
         WaitForEnd(Tasks::Run([token]() -> int { throw FormatException(std::to_string(*token)); }));
     }},
    {"Run answering a finished task",
     [](Token token) { WaitForEnd(Tasks::Run([token] { return Tasks::FromResult(*token); })); }},
    {"Run answering a routine that ends on the pool",
     [](Token token) { WaitForEnd(Tasks::Run([token] { return ValueAfterAPoolHop(token); })); }},
    {"a routine that ends on the pool",
     [](Token token) { WaitForEnd(ValueAfterAPoolHop(std::move(token))); }},
    {"a routine that throws on the pool",
     [](Token token) { WaitForEnd(ThrowAfterAPoolHop(std::move(token))); }},
    {"ContinueWith on the pool answering a value",
     [](Token token) {
         WaitForEnd(Tasks::FromResult(1).ContinueWith([token](Task<int> t) { return t.Result() + *token; },
                                                      TaskScheduler::Default()));
     }},
    {"ContinueWith on the pool that throws",
     [](Token token) {
         WaitForEnd(Tasks::FromResult(1).ContinueWith(
             [token](Task<int>) -> int { throw FormatException(std::to_string(*token)); },
             TaskScheduler::Default()));
     }},
};

TEST(TaskWorkLifetimeTest, WhatAWorkWasHandedIsGoneOnceItsEndIsSeen) {
    for (const auto& form : kWorkForms) {
        EXPECT_EQ(RunsThatLeftTheirTokenHeld(form.runAndWait), 0)
            << form.name << ": runs of " << kTokenRuns << " whose work still held its token";
    }
}

Task<Token> TokenAfter(Task<void> gate, Token token) {
    co_await gate;
    co_return token;
}

struct AnsweringForm {
    const char* name;
    // Starts work that answers token once gate has ended.
    Task<Token> (*start)(Token token, Task<void> gate);
};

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

class TaskAnswerLifetimeTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualSynchronizationContext> context = ManualSynchronizationContext::Create();
    ScopedSynchronizationContext scope{context};
};

// The answer is the task's value: once its one awaiter, told of the end, has let go of it, nothing
// else may hold it. The gate opens only after the awaiter waits, so it is always told.
TEST_F(TaskAnswerLifetimeTest, AnAnswerIsGoneOnceItsAwaiterTakesItAndLetsGo) {
    for (const auto& form : kAnsweringForms) {
        const int held = RunsThatLeftTheirTokenHeld([&](Token token) {
            TaskCompletionSource<void> gate;
            Task<void> awaiting = AwaitAndLetGo(form.start(std::move(token), gate.Task()));
            gate.SetResult();
            ASSERT_TRUE(context->RunUntil([&] { return awaiting.IsCompleted(); }, HANG_GUARD)) << form.name;
        });
        EXPECT_EQ(held, 0) << form.name << ": runs of " << kTokenRuns << " whose answer was still held";
    }
}

}  // namespace
}  // namespace Platform
