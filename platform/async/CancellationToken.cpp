/*
 * Carries a cancellation request from a source to its tokens through one shared state, and runs
 * the callbacks registered there. Tokens and sources own the state, while registrations and
 * pending timers hold it weakly. Callbacks are called outside the lock, so they may themselves
 * register or dispose.
 */
#include "platform/async/CancellationToken.h"

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include "platform/async/Timer.h"
#include "platform/core/Exceptions.h"

namespace Platform {
namespace detail {

// The mutex guards lastId and callbacks; canceled can be read without it. Ids grow from 1, so the
// map's order is the order of registration, and 0 matches no callback.
struct CancellationState {
    std::mutex mutex;
    std::atomic<bool> canceled{false};
    std::uint64_t lastId = 0;
    std::map<std::uint64_t, std::function<void()>> callbacks;
};

}  // namespace detail

bool CancellationToken::IsCancellationRequested() const {
    return m_state && m_state->canceled.load();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException("The operation was canceled.");
    }
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!m_state) {
        return {};
    }
    {
        std::lock_guard lock(m_state->mutex);
        // Checked under the lock that Cancel holds while setting the flag: a callback is either
        // stored in time to be collected or sees the flag and runs below.
        if (!m_state->canceled.load()) {
            const auto id = ++m_state->lastId;
            m_state->callbacks.emplace(id, std::move(callback));
            return CancellationTokenRegistration(m_state, id);
        }
    }
    callback();
    return {};
}

CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : m_state(std::move(other.m_state)), m_id(std::exchange(other.m_id, 0)) {}

CancellationTokenRegistration& CancellationTokenRegistration::operator=(
    CancellationTokenRegistration&& other) noexcept {
    if (this != &other) {
        // Without this the callback held so far would stay registered with nothing left to remove
        // it.
        Dispose();
        m_state = std::move(other.m_state);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

// May be repeated, and does nothing once the state is gone. A callback that Cancel has already
// collected still runs, as this does not wait for it.
void CancellationTokenRegistration::Dispose() {
    if (auto state = m_state.lock()) {
        std::lock_guard lock(state->mutex);
        state->callbacks.erase(m_id);
    }
    m_state.reset();
    m_id = 0;
}

CancellationTokenSource::CancellationTokenSource() : m_state(std::make_shared<detail::CancellationState>()) {}

bool CancellationTokenSource::IsCancellationRequested() const {
    return m_state->canceled.load();
}

void CancellationTokenSource::Cancel() {
    std::vector<std::function<void()>> toRun;
    {
        std::lock_guard lock(m_state->mutex);
        // Only the first call gets past here, so callbacks run once. A second caller may return
        // while they are still running.
        if (m_state->canceled.exchange(true)) {
            return;
        }
        // Callbacks registered as 1, 2, 3 run as 3, 2, 1.
        for (auto it = m_state->callbacks.rbegin(); it != m_state->callbacks.rend(); ++it) {
            toRun.push_back(std::move(it->second));
        }
        m_state->callbacks.clear();
    }
    for (auto& callback : toRun) {
        callback();
    }
}

void CancellationTokenSource::CancelAfter(std::chrono::milliseconds delay) {
    // A weak hold keeps the timer from prolonging the state's life; if sources and tokens are gone
    // by then, nothing happens.
    std::weak_ptr<detail::CancellationState> weak = m_state;
    Timer::ScheduleAfter(delay, [weak] {
        if (auto state = weak.lock()) {
            // A temporary source takes over the shared state so that the timer follows the same
            // path as a direct Cancel.
            CancellationTokenSource source;
            source.m_state = state;
            source.Cancel();
        }
    });
}

}  // namespace Platform
