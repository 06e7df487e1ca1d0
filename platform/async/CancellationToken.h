#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace Platform {

namespace detail {
struct CancellationState;
}

class CancellationTokenRegistration;

// A read-only view of a cancellation request. A default-constructed token can never be cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return m_state != nullptr; }
    // Throws OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // Runs callback once when cancellation is requested: at once, inside the call, when it
    // already was. The callback runs on the thread that cancels.
    [[nodiscard]] CancellationTokenRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state)
        : m_state(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> m_state;
};

// Unregisters its callback when disposed or destroyed.
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
    ~CancellationTokenRegistration() { Dispose(); }

    void Dispose();

private:
    friend class CancellationToken;
    CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : m_state(std::move(state)), m_id(id) {}
    std::weak_ptr<detail::CancellationState> m_state;
    std::uint64_t m_id = 0;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const { return CancellationToken(m_state); }
    bool IsCancellationRequested() const;
    // Requests cancellation and runs the registered callbacks on this thread, newest first.
    void Cancel();
    // Requests cancellation after the delay, from the timer thread.
    void CancelAfter(std::chrono::milliseconds delay);

private:
    std::shared_ptr<detail::CancellationState> m_state;
};

}  // namespace Platform
