#pragma once

#include <cstddef>
#include <deque>
#include <exception>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "infrastructure/response/ResponseBase.h"
#include "platform/async/Task.h"

namespace VRDA::Tests::Support::UI {

// An answer that stays pending until the test releases it, to see what a caller does meanwhile.
template <class R>
class HeldAnswer {
public:
    Platform::Task<R> Task() const { return m_source.Task(); }
    bool IsReleased() const { return m_source.Task().IsCompleted(); }
    void Release(R value) { m_source.SetResult(std::move(value)); }
    void Fault(std::exception_ptr error) { m_source.SetException(std::move(error)); }

private:
    Platform::TaskCompletionSource<R> m_source;
};

// The names of the operations a fake facade was called with, in order, across all its operations.
class CallLog {
public:
    const std::vector<std::string>& Calls() const noexcept { return m_calls; }
    void Add(const char* name) { m_calls.emplace_back(name); }
    void Clear() noexcept { m_calls.clear(); }

private:
    std::vector<std::string> m_calls;
};

template <class Signature>
class FakeOperation;

// One scriptable operation of a fake facade. Each call records its arguments and takes the next
// queued answer: a finished response, a held one, a faulted task, or a throw from the call itself.
// With nothing queued it answers the standing answer: by default a success without data (for a
// response) or the value type's default (false for the error policy's answer, none for assets).
template <class R, class... Params>
class FakeOperation<Platform::Task<R>(Params...)> {
public:
    using Arguments = std::tuple<std::decay_t<Params>...>;
    using Value = R;

    explicit FakeOperation(CallLog* log = nullptr, const char* name = "") : m_log(log), m_name(name) {}
    FakeOperation(const FakeOperation&) = delete;
    FakeOperation& operator=(const FakeOperation&) = delete;

    // Queues a finished answer.
    void Answer(R value) { m_queue.push_back({Platform::Tasks::FromResult(std::move(value)), nullptr}); }
    // Queues a task the caller gets as it is (finished or not).
    void AnswerTask(Platform::Task<R> task) { m_queue.push_back({std::move(task), nullptr}); }
    // Queues an answer that stays pending until the returned handle releases it.
    HeldAnswer<R> Hold() {
        HeldAnswer<R> held;
        m_queue.push_back({held.Task(), nullptr});
        return held;
    }
    // Queues a task faulted with error.
    void Fault(std::exception_ptr error) {
        m_queue.push_back({Platform::Tasks::FromException<R>(std::move(error)), nullptr});
    }
    // Queues a call that throws error itself, before answering any task.
    void Throw(std::exception_ptr error) { m_queue.push_back({Platform::Task<R>(), std::move(error)}); }
    // The answer once the queue is empty: the same finished task on every call.
    void AnswerAlways(R value) { m_standing = Platform::Tasks::FromResult(std::move(value)); }

    const std::vector<Arguments>& Calls() const noexcept { return m_calls; }
    std::size_t CallCount() const noexcept { return m_calls.size(); }
    const Arguments& LastCall() const {
        if (m_calls.empty()) {
            throw std::logic_error(std::string(m_name) + " was never called");
        }
        return m_calls.back();
    }
    std::size_t Pending() const noexcept { return m_queue.size(); }

    Platform::Task<R> operator()(Params... args) {
        m_calls.emplace_back(args...);
        if (m_log) {
            m_log->Add(m_name);
        }
        if (m_queue.empty()) {
            if (!m_standing.IsValid()) {
                m_standing = Platform::Tasks::FromResult(DefaultAnswer());
            }
            return m_standing;
        }
        Entry next = std::move(m_queue.front());
        m_queue.pop_front();
        if (next.thrown) {
            std::rethrow_exception(next.thrown);
        }
        return next.task;
    }

private:
    struct Entry {
        Platform::Task<R> task;
        std::exception_ptr thrown;
    };

    static R DefaultAnswer() {
        R value{};
        if constexpr (std::is_base_of_v<Infrastructure::Response::ResponseBase, R>) {
            value.Complete();
        }
        return value;
    }

    CallLog* m_log;
    const char* m_name;
    std::deque<Entry> m_queue;
    Platform::Task<R> m_standing;
    std::vector<Arguments> m_calls;
};

}  // namespace VRDA::Tests::Support::UI

// Declares, in a fake facade's class body, the scriptable member On<Id> and the override that calls
// it, from a row of an operation table. The overrides are defined in the fake's own .cpp with
// VRDA_FAKE_OPERATION_BODY, so that a test compiles only the operations it scripts.
#define VRDA_FAKE_OPERATION(Id, Name, Result, Params, Args, Step)                     \
    ::VRDA::Tests::Support::UI::FakeOperation<Result Params> On##Id{&m_callLog, #Id}; \
    Result Name Params override;

// Defines the override of a row for the fake facade VRDA_FAKE_FACADE (the trailing return type is
// looked up in the fake's scope, as the table spells it).
#define VRDA_FAKE_OPERATION_BODY(Id, Name, Result, Params, Args, Step) \
    auto VRDA_FAKE_FACADE::Name Params->Result {                       \
        return On##Id Args;                                            \
    }
