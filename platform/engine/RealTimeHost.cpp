#include "platform/engine/RealTimeHost.h"

#include <algorithm>
#include <chrono>

#include "platform/core/Clock.h"
#include "platform/core/TimeSpan.h"

namespace Platform::Engine {
namespace {

double SecondsBetween(std::int64_t fromTicks, std::int64_t toTicks) {
    return static_cast<double>(toTicks - fromTicks) / static_cast<double>(TimeSpan::TicksPerSecond);
}

}  // namespace

RealTimeHost::RealTimeHost(Pacing pacing) : m_pacing(pacing) {
    MainThreadSynchronizationContext::InstallOnThisThread();
    m_loop = std::make_unique<FrameLoop>(MainThreadSynchronizationContext::Instance());
    m_previous = FrameLoop::SetCurrent(m_loop.get());
}

RealTimeHost::~RealTimeHost() {
    m_loop->Shutdown();
    FrameLoop::SetCurrent(m_previous);
    m_loop.reset();
}

void RealTimeHost::WaitForNextFrame(std::chrono::duration<double> rest) {
    // What other threads hand the main thread meanwhile runs at once: a download's next request, say,
    // goes out when the last one ends instead of up to a frame later.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::nanoseconds>(rest);
    m_loop->Context()->RunUntil([deadline] { return std::chrono::steady_clock::now() >= deadline; },
                                std::chrono::ceil<std::chrono::milliseconds>(rest));
}

void RealTimeHost::Run(const std::function<bool()>& beforeFrame) {
    const Clock& clock = Clock::Instance();
    std::int64_t previous = clock.MonotonicTicks();
    bool first = true;
    while (!m_quitRequested.load()) {
        if (beforeFrame && !beforeFrame()) {
            break;
        }
        const int rate = m_loop->TargetFrameRate();
        const double frameSeconds = rate > 0 ? 1.0 / rate : 0.0;
        const std::int64_t start = clock.MonotonicTicks();
        if (m_pacing == Pacing::BackToBack) {
            // An unlimited rate has no frame length of its own: the reference 30 a second's.
            m_loop->RunFrame(rate > 0 ? frameSeconds : 1.0 / 30);
            WaitForNextFrame(std::chrono::milliseconds(1));
            continue;
        }
        const double delta =
            first ? frameSeconds : std::min(SecondsBetween(previous, start), MAX_FRAME_SECONDS);
        first = false;
        previous = start;
        m_loop->RunFrame(delta);
        if (frameSeconds > 0) {
            const double spent = SecondsBetween(start, clock.MonotonicTicks());
            if (spent < frameSeconds) {
                WaitForNextFrame(std::chrono::duration<double>(frameSeconds - spent));
            }
        }
    }
    m_loop->Quit();
}

}  // namespace Platform::Engine
