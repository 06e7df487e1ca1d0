#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>

#include "platform/async/SynchronizationContext.h"
#include "platform/async/Task.h"
#include "tests/support/HangGuard.h"

namespace VRDA::Tests::Support {

// The caller's thread of a use case under test: a manual synchronisation context made current
// for the life of the object, pumped by hand. Answers produced on the thread pool (as the real
// repositories do) come back through it.
class MainThread {
public:
    // Pumps until task has ended (waiting up to timeout for work posted from other threads) and
    // answers its value; a task that faults, is cancelled or never ends fails the test.
    template <class T>
    T Await(const Platform::Task<T>& task, std::chrono::milliseconds timeout = HANG_GUARD) {
        const bool ended = m_context->RunUntil([&] { return task.IsCompleted(); }, timeout);
        if (!ended || !task.IsCompletedSuccessfully()) {
            ADD_FAILURE() << (ended ? "the task did not run to completion" : "the task never ended");
            throw std::runtime_error("no value to answer");
        }
        return task.Result();
    }

    // Runs what is queued now, and what that queues, without waiting for other threads.
    void RunPending() { m_context->RunUntilIdle(); }

    const std::shared_ptr<Platform::ManualSynchronizationContext>& Context() const noexcept {
        return m_context;
    }

private:
    std::shared_ptr<Platform::ManualSynchronizationContext> m_context =
        Platform::ManualSynchronizationContext::Create();
    Platform::ScopedSynchronizationContext m_scope{m_context};
};

}  // namespace VRDA::Tests::Support
