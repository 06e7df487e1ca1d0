#pragma once

#include <chrono>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/engine/WaitCondition.h"

namespace Platform::Engine {

class FrameLoop;

namespace detail {
struct ObjectLife;
}

// The points of a frame at which a frame-loop wait resumes its task.
enum class LoopTiming {
    Input,       // after the pointer events of the frame were delivered
    Update,      // before the components' Update
    LateUpdate,  // after every component's LateUpdate
    EndOfFrame,  // after drawing, before destroyed objects go
};

enum class DelayType { Scaled, Unscaled };

// A wait of a task on the frame loop, resumed on the main thread in its timing's phase:
//     co_await Engine::Delay(1000ms);
//     co_await Engine::WaitUntil([&] { return loaded; }, token);
// A wait whose token is cancelled ends the awaiting task as cancelled: the co_await raises
// OperationCanceledException (at once when the token is already cancelled, otherwise in the next
// pass of its phase). A predicate that throws raises its exception at the co_await. Frame-loop
// waits never end in the frame in which they began, except a predicate that holds at the call.
// AsTask() (or a conversion to Task<void>) starts the wait as a task of its own, for WhenAll/WhenAny.
class FrameWait {
public:
    FrameWait(FrameWait&&) noexcept = default;
    FrameWait& operator=(FrameWait&&) = delete;

    bool await_ready();
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const;

    Task<void> AsTask() &&;
    operator Task<void>() && { return std::move(*this).AsTask(); }

    // Awaited through an owner (OwnedTask): the wait is also over once the owner is destroyed, and
    // its predicate is not called again from then on.
    void EndWithOwner(std::shared_ptr<const detail::ObjectLife> owner) noexcept {
        m_owner = std::move(owner);
    }

    // For the frame loop: true when the wait is over (ended, cancelled, failed or its owner gone).
    bool Poll();
    // For the frame loop, when a wait made on another thread reaches the main thread: its frames
    // and time count from here.
    void BeginOnMainThread();

private:
    FrameWait(detail::WaitKind kind, LoopTiming timing, CancellationToken token);
    FrameWait(detail::WaitKind kind, LoopTiming timing, CancellationToken token,
              std::function<bool()> predicate);
    bool IsOver(detail::WaitCheck check);

    friend FrameWait NextFrame(LoopTiming, CancellationToken);
    friend FrameWait DelayFrame(int, LoopTiming, CancellationToken);
    friend FrameWait Delay(std::chrono::milliseconds, DelayType, CancellationToken, LoopTiming);
    friend FrameWait WaitUntil(std::function<bool()>, CancellationToken, LoopTiming);
    friend FrameWait WaitWhile(std::function<bool()>, CancellationToken, LoopTiming);

    FrameLoop* m_loop;
    detail::WaitKind m_kind;
    LoopTiming m_timing;
    CancellationToken m_token;
    detail::WaitStart m_start;
    std::int64_t m_frames = 0;
    double m_seconds = 0;
    std::function<bool()> m_predicate;
    bool m_canceled = false;
    std::exception_ptr m_error;
    std::shared_ptr<const detail::ObjectLife> m_owner;
};

// Resumes in the given phase of the next frame.
FrameWait NextFrame(LoopTiming timing = LoopTiming::Update, CancellationToken token = {});
inline FrameWait NextFrame(CancellationToken token) {
    return NextFrame(LoopTiming::Update, std::move(token));
}
// Resumes in the given phase frames frames later; 0 does not wait. Negative counts throw
// ArgumentOutOfRangeException.
FrameWait DelayFrame(int frames, LoopTiming timing = LoopTiming::Update, CancellationToken token = {});
inline FrameWait DelayFrame(int frames, CancellationToken token) {
    return DelayFrame(frames, LoopTiming::Update, std::move(token));
}
// Resumes in the first pass of its phase, in a later frame, at which delay has passed in scaled
// game time (which stands still at time scale 0) or in unscaled time. Negative delays throw
// ArgumentOutOfRangeException.
FrameWait Delay(std::chrono::milliseconds delay, DelayType type = DelayType::Scaled,
                CancellationToken token = {}, LoopTiming timing = LoopTiming::Update);
inline FrameWait Delay(std::chrono::milliseconds delay, CancellationToken token) {
    return Delay(delay, DelayType::Scaled, std::move(token));
}
// Tests predicate at the call, then once per frame in its phase, and resumes once it holds.
FrameWait WaitUntil(std::function<bool()> predicate, CancellationToken token = {},
                    LoopTiming timing = LoopTiming::Update);
// The same, resuming once predicate no longer holds.
FrameWait WaitWhile(std::function<bool()> predicate, CancellationToken token = {},
                    LoopTiming timing = LoopTiming::Update);

}  // namespace Platform::Engine
