/*
 * Makes the awaitable waits on the frame loop and decides when each is over. A factory checks its
 * arguments and fills in a wait; co_await tests it at once and, if it is not over, parks it with
 * the loop, which polls it through the same test. The outcome is recorded in the wait, and
 * await_resume turns it into a plain return or an exception in the awaiting task.
 */
#include "platform/engine/FrameWaits.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/Object.h"

namespace Platform::Engine {
namespace {

// Takes the wait by value so that it lives in this coroutine's frame while the loop holds a
// pointer to it.
Task<void> AwaitFrameWait(FrameWait wait) {
    co_await wait;
}

}  // namespace

FrameWait::FrameWait(detail::WaitKind kind, LoopTiming timing, CancellationToken token)
    : m_loop(&FrameLoop::Require()), m_kind(kind), m_timing(timing), m_token(std::move(token)) {
    if (m_loop->IsMainThread()) {
        m_start = detail::WaitStart::Now(m_loop->Clock());
    }
}

FrameWait::FrameWait(detail::WaitKind kind, LoopTiming timing, CancellationToken token,
                     std::function<bool()> predicate)
    : FrameWait(kind, timing, std::move(token)) {
    if (!predicate) {
        throw ArgumentNullException("predicate");
    }
    m_predicate = std::move(predicate);
}

void FrameWait::BeginOnMainThread() {
    // A wait made on the main thread keeps the start taken at its construction, so a late co_await
    // does not lengthen it.
    if (m_start.frame == detail::WaitStart::UNSTARTED) {
        m_start = detail::WaitStart::Now(m_loop->Clock());
    }
}

bool FrameWait::IsOver(detail::WaitCheck check) {
    // Tested before the token and the predicate; nothing is recorded here, so await_resume returns
    // normally.
    if (m_owner && !m_owner->alive) {
        return true;
    }
    if (m_token.IsCancellationRequested()) {
        m_canceled = true;
        return true;
    }
    const detail::WaitCondition condition{
        .kind = m_kind, .frames = m_frames, .seconds = m_seconds, .predicate = &m_predicate};
    try {
        return detail::WaitIsOver(condition, check, m_start, m_loop->Clock());
    } catch (...) {
        // Kept for await_resume, so a throwing predicate fails its own task and not the loop's
        // pass.
        m_error = std::current_exception();
        return true;
    }
}

bool FrameWait::await_ready() {
    return IsOver(detail::WaitCheck::AtStart);
}

void FrameWait::await_suspend(std::coroutine_handle<> handle) {
    // The loop gets this wait's address, so the wait must stay in place until the task resumes.
    m_loop->Park(m_timing, ResumeHandle(handle), this);
}

void FrameWait::await_resume() const {
    if (m_error) {
        std::rethrow_exception(m_error);
    }
    if (m_canceled) {
        throw OperationCanceledException("The operation was canceled.");
    }
}

bool FrameWait::Poll() {
    return IsOver(detail::WaitCheck::InFrame);
}

Task<void> FrameWait::AsTask() && {
    return AwaitFrameWait(std::move(*this));
}

FrameWait NextFrame(LoopTiming timing, CancellationToken token) {
    return FrameWait(detail::WaitKind::NextFrame, timing, std::move(token));
}

FrameWait DelayFrame(int frames, LoopTiming timing, CancellationToken token) {
    if (frames < 0) {
        throw ArgumentOutOfRangeException("A frame count cannot be negative.");
    }
    FrameWait wait(detail::WaitKind::Frames, timing, std::move(token));
    wait.m_frames = frames;
    return wait;
}

FrameWait Delay(std::chrono::milliseconds delay, DelayType type, CancellationToken token, LoopTiming timing) {
    if (delay.count() < 0) {
        throw ArgumentOutOfRangeException("A delay cannot be negative.");
    }
    FrameWait wait(
        type == DelayType::Scaled ? detail::WaitKind::ScaledSeconds : detail::WaitKind::UnscaledSeconds,
        timing, std::move(token));
    // Divided as a double to keep fractions: 1500 ms becomes 1.5 seconds.
    wait.m_seconds = static_cast<double>(delay.count()) / 1000.0;
    return wait;
}

FrameWait WaitUntil(std::function<bool()> predicate, CancellationToken token, LoopTiming timing) {
    return FrameWait(detail::WaitKind::Until, timing, std::move(token), std::move(predicate));
}

FrameWait WaitWhile(std::function<bool()> predicate, CancellationToken token, LoopTiming timing) {
    return FrameWait(detail::WaitKind::While, timing, std::move(token), std::move(predicate));
}

}  // namespace Platform::Engine
