#pragma once

#include <coroutine>
#include <utility>

namespace Platform {

// Owns a suspended coroutine until something resumes it. Whatever parks a coroutine (a task's
// continuation list, a context's queue, the engine's per-phase wait lists) holds one of these,
// so a coroutine whose wait can never end is destroyed with the holder instead of leaking;
// a task whose frame is destroyed that way ends as cancelled.
//
// This is the extension point for waits of other systems: an awaiter's await_suspend wraps
// the handle in a ResumeHandle and keeps it wherever it likes, then calls Resume() on the
// thread and at the moment it chooses (the engine does so in a given phase of its frame).
class ResumeHandle {
public:
    // A handle is one pointer it owns: held in a function object, it moves as its bytes.
    static constexpr bool kRelocatesBitwise = true;

    ResumeHandle() = default;
    explicit ResumeHandle(std::coroutine_handle<> handle) noexcept : m_handle(handle) {}
    ResumeHandle(ResumeHandle&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    ResumeHandle& operator=(ResumeHandle&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ResumeHandle(const ResumeHandle&) = delete;
    ResumeHandle& operator=(const ResumeHandle&) = delete;
    ~ResumeHandle() { Reset(); }

    explicit operator bool() const noexcept { return static_cast<bool>(m_handle); }

    void Resume() {
        if (auto handle = std::exchange(m_handle, {})) {
            handle.resume();
        }
    }
    void operator()() { Resume(); }

    // Gives up ownership without resuming or destroying (the awaiter decided not to suspend).
    std::coroutine_handle<> Release() noexcept { return std::exchange(m_handle, {}); }

private:
    void Reset() noexcept {
        if (auto handle = std::exchange(m_handle, {})) {
            handle.destroy();
        }
    }

    std::coroutine_handle<> m_handle;
};

}  // namespace Platform
