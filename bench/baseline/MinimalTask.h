// The floor of asynchronous bookkeeping, for side-by-side figures only: an eager coroutine task with
// one frame per step and a queue-based context that resumes continuations in posting order. It
// has no cancellation, no faults and no schedulers, which is what makes it a floor and not a design.
#pragma once

#include <coroutine>
#include <deque>
#include <optional>
#include <utility>

namespace Bench::Baseline {

class MinimalQueue {
public:
    void Post(std::coroutine_handle<> handle) { m_queue.push_back(handle); }
    void RunUntilIdle() {
        while (!m_queue.empty()) {
            const auto next = m_queue.front();
            m_queue.pop_front();
            next.resume();
        }
    }
    static MinimalQueue*& Current() {
        static MinimalQueue* current = nullptr;
        return current;
    }

private:
    std::deque<std::coroutine_handle<>> m_queue;
};

template <class T>
class MinimalTask {
public:
    struct promise_type {
        std::optional<T> value;
        std::coroutine_handle<> continuation;

        MinimalTask get_return_object() {
            return MinimalTask(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Resumer {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                    const auto next = self.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Resumer{};
        }
        void return_value(T result) { value.emplace(std::move(result)); }
        void unhandled_exception() { throw; }
    };

    // A task that has its value already: no frame at all.
    static MinimalTask FromResult(T result) {
        MinimalTask task;
        task.m_ready.emplace(std::move(result));
        return task;
    }

    MinimalTask(MinimalTask&& other) noexcept
        : m_handle(std::exchange(other.m_handle, {})), m_ready(std::move(other.m_ready)) {}
    MinimalTask& operator=(MinimalTask&& other) noexcept {
        std::swap(m_handle, other.m_handle);
        std::swap(m_ready, other.m_ready);
        return *this;
    }
    ~MinimalTask() {
        if (m_handle) {
            m_handle.destroy();
        }
    }

    bool IsCompleted() const { return !m_handle || m_handle.done(); }
    T& Result() { return m_handle ? *m_handle.promise().value : *m_ready; }

    // Awaiting a finished task continues at once.
    bool await_ready() const noexcept { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> continuation) {
        m_handle.promise().continuation = continuation;
    }
    T await_resume() { return std::move(Result()); }

private:
    MinimalTask() = default;
    explicit MinimalTask(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}

    std::coroutine_handle<promise_type> m_handle;
    std::optional<T> m_ready;
};

// One hop through the current queue, as a continuation posted to the main thread's context takes.
struct HopToQueue {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const { MinimalQueue::Current()->Post(handle); }
    void await_resume() const noexcept {}
};

}  // namespace Bench::Baseline
