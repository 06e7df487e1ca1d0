#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

#include "platform/engine/FrameLoop.h"

namespace Platform::Engine {

// The engine for the app: the frame loop on the main thread's context, paced to the target frame
// rate by the monotonic clock of Platform::Clock. A frame that comes late is not made up for: the
// next one simply starts later, and one frame never advances the clocks by more than
// MAX_FRAME_SECONDS (after a stall the game slows down instead of jumping). Between two frames it
// waits on the main thread's context, so what is posted meanwhile runs then, outside any frame.
class RealTimeHost {
public:
    static constexpr double MAX_FRAME_SECONDS = 1.0 / 3.0;

    enum class Pacing {
        // The app's: frames at the target rate, the clocks advanced by the time that passed.
        RealTime,
        // A test's clock in a real window: each frame advances the clocks by exactly one frame at
        // the target rate and the next starts as soon as what was posted meanwhile has run (with a
        // millisecond's pause for the other threads), so a scripted walk costs its frames' work and
        // no waiting, and needs the same frames on any machine.
        BackToBack,
    };

    // Installs the main thread's context on the calling thread and makes the loop current.
    explicit RealTimeHost(Pacing pacing = Pacing::RealTime);
    ~RealTimeHost();
    RealTimeHost(const RealTimeHost&) = delete;
    RealTimeHost& operator=(const RealTimeHost&) = delete;

    FrameLoop& Loop() noexcept { return *m_loop; }

    // Runs frames until beforeFrame (called before each, where the window's events are read)
    // answers false or RequestQuit() is called; then runs the loop's Quit hooks.
    void Run(const std::function<bool()>& beforeFrame);
    // May be called from any thread; the frame in progress ends first.
    void RequestQuit() noexcept { m_quitRequested.store(true); }

private:
    // Runs what is posted to the main thread's context until rest has passed.
    void WaitForNextFrame(std::chrono::duration<double> rest);

    Pacing m_pacing;
    std::unique_ptr<FrameLoop> m_loop;
    FrameLoop* m_previous = nullptr;
    std::atomic<bool> m_quitRequested{false};
};

}  // namespace Platform::Engine
