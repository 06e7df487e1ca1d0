#include "platform/engine/FrameWaits.h"

#include "platform/engine/FrameLoop.h"

namespace Platform::Engine {
namespace {

Task<void> AwaitFrameWait(FrameWait wait) {
    co_await wait;
}

}  // namespace

FrameWait::FrameWait(Kind kind, LoopTiming timing, CancellationToken token)
    : m_loop(&FrameLoop::Require()),
      m_kind(kind),
      m_timing(timing),
      m_token(std::move(token)),
      m_startFrame(m_loop->IsMainThread() ? m_loop->FrameCount() : UNSTARTED) {}

FrameWait::FrameWait(Kind kind, LoopTiming timing, CancellationToken token, std::function<bool()> predicate)
    : FrameWait(kind, timing, std::move(token)) {
    if (!predicate) {
        throw ArgumentNullException("predicate");
    }
    m_predicate = std::move(predicate);
}

void FrameWait::StartClock() {
    m_startTime = m_delayType == DelayType::Scaled ? m_loop->ScaledTime() : m_loop->UnscaledTime();
}

void FrameWait::BeginOnMainThread() {
    if (m_startFrame == UNSTARTED) {
        m_startFrame = m_loop->FrameCount();
        StartClock();
    }
}

bool FrameWait::PredicateSatisfied() {
    try {
        const bool holds = m_predicate();
        return m_kind == Kind::Until ? holds : !holds;
    } catch (...) {
        m_error = std::current_exception();
        return true;
    }
}

bool FrameWait::await_ready() {
    if (m_token.IsCancellationRequested()) {
        m_canceled = true;
        return true;
    }
    switch (m_kind) {
        case Kind::DelayFrame:
            return m_frames == 0;
        case Kind::Until:
        case Kind::While:
            return PredicateSatisfied();
        default:
            return false;
    }
}

void FrameWait::await_suspend(std::coroutine_handle<> handle) {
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
    if (m_token.IsCancellationRequested()) {
        m_canceled = true;
        return true;
    }
    const std::int64_t frame = m_loop->FrameCount();
    if (frame <= m_startFrame) {
        return false;
    }
    switch (m_kind) {
        case Kind::NextFrame:
            return true;
        case Kind::DelayFrame:
            return frame - m_startFrame >= m_frames;
        case Kind::Delay: {
            const double now =
                m_delayType == DelayType::Scaled ? m_loop->ScaledTime() : m_loop->UnscaledTime();
            return now - m_startTime + FrameLoop::TIME_TOLERANCE >= m_seconds;
        }
        default:
            return PredicateSatisfied();
    }
}

Task<void> FrameWait::AsTask() && {
    return AwaitFrameWait(std::move(*this));
}

FrameWait NextFrame(LoopTiming timing, CancellationToken token) {
    return FrameWait(FrameWait::Kind::NextFrame, timing, std::move(token));
}

FrameWait DelayFrame(int frames, LoopTiming timing, CancellationToken token) {
    if (frames < 0) {
        throw ArgumentOutOfRangeException("A frame count cannot be negative.");
    }
    FrameWait wait(FrameWait::Kind::DelayFrame, timing, std::move(token));
    wait.m_frames = frames;
    return wait;
}

FrameWait Delay(std::chrono::milliseconds delay, DelayType type, CancellationToken token, LoopTiming timing) {
    if (delay.count() < 0) {
        throw ArgumentOutOfRangeException("A delay cannot be negative.");
    }
    FrameWait wait(FrameWait::Kind::Delay, timing, std::move(token));
    wait.m_seconds = static_cast<double>(delay.count()) / 1000.0;
    wait.m_delayType = type;
    if (wait.m_startFrame != FrameWait::UNSTARTED) {
        wait.StartClock();
    }
    return wait;
}

FrameWait WaitUntil(std::function<bool()> predicate, CancellationToken token, LoopTiming timing) {
    return FrameWait(FrameWait::Kind::Until, timing, std::move(token), std::move(predicate));
}

FrameWait WaitWhile(std::function<bool()> predicate, CancellationToken token, LoopTiming timing) {
    return FrameWait(FrameWait::Kind::While, timing, std::move(token), std::move(predicate));
}

}  // namespace Platform::Engine
