/*
 * Runs the engine frame by frame on the thread that constructed the loop. Boot builds the first
 * scene, after which each RunFrame applies a requested scene load, advances the clock and goes
 * through the input, update, late and end phases. The context's queue is drained between phases,
 * so work posted from other threads runs on the main thread at fixed points. Shutdown repeats its
 * teardown until no work is left or its limits are reached.
 */
#include "platform/engine/FrameLoop.h"

#include <atomic>
#include <chrono>
#include <cmath>

#include "platform/async/TaskScheduler.h"
#include "platform/engine/GameObject.h"

namespace Platform::Engine {
namespace {

std::atomic<FrameLoop*> g_current{nullptr};

}  // namespace

FrameLoop::FrameLoop(std::shared_ptr<ManualSynchronizationContext> context)
    : m_context(std::move(context)), m_mainThread(std::this_thread::get_id()) {
    if (!m_context) {
        throw ArgumentNullException("context");
    }
}

FrameLoop::~FrameLoop() {
    Shutdown();
    // The exchange clears the current loop only if it is still this one. It needs a local variable
    // because it overwrites the expected value on a mismatch.
    FrameLoop* self = this;
    g_current.compare_exchange_strong(self, nullptr);
}

FrameLoop* FrameLoop::Current() noexcept {
    return g_current.load(std::memory_order_acquire);
}

FrameLoop& FrameLoop::Require() {
    FrameLoop* loop = Current();
    if (!loop) {
        throw InvalidOperationException("No frame loop is running.");
    }
    return *loop;
}

FrameLoop* FrameLoop::SetCurrent(FrameLoop* loop) noexcept {
    return g_current.exchange(loop);
}

void FrameLoop::SetTimeScale(float scale) {
    // Written as a negation so that NaN is refused too. 0 is allowed and stops scaled time; at 0.5
    // a frame of 0.02 s gives a deltaTime of 0.01.
    if (!(scale >= 0) || std::isinf(scale)) {
        throw ArgumentOutOfRangeException("The time scale must be a finite number of at least 0.");
    }
    m_clock.timeScale = scale;
}

void FrameLoop::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0)) {
        throw ArgumentOutOfRangeException("The fixed step must be greater than 0.");
    }
    m_clock.fixedDeltaTime = seconds;
}

void FrameLoop::AddStartupHook(std::function<void()> hook) {
    m_startupHooks.push_back(std::move(hook));
}

void FrameLoop::Boot(const std::string& firstScene) {
    if (m_booted) {
        throw InvalidOperationException("The frame loop has already booted.");
    }
    // Looked up before anything changes, so an unknown name leaves the loop ready for another
    // Boot.
    auto found = m_scenes.builders.find(firstScene);
    if (found == m_scenes.builders.end()) {
        throw ArgumentException("Scene '" + firstScene +
                                "' couldn't be loaded because it has not been registered.");
    }
    const SceneBuilder builder = found->second;
    m_booted = true;
    m_scenes.activeName = firstScene;
    m_scenes.activeHandle = m_scenes.nextHandle++;
    // Hooks run when the active scene is already named but none of its objects exist.
    for (auto& hook : m_startupHooks) {
        hook();
    }
    BuildScene(builder);
}

void FrameLoop::RunFrame(double unscaledDeltaSeconds) {
    if (m_shutDown) {
        throw InvalidOperationException("The frame loop has been shut down.");
    }
    if (!IsMainThread()) {
        throw InvalidOperationException("Frames run on the thread that made the frame loop.");
    }
    if (!(unscaledDeltaSeconds >= 0)) {
        throw ArgumentOutOfRangeException("A frame cannot take negative time.");
    }
    if (m_inFrame) {
        throw InvalidOperationException("A frame cannot run inside another frame.");
    }
    // Clears the flag even when a hook throws, so that the next frame is not refused as nested.
    struct FrameScope {
        bool& flag;
        explicit FrameScope(bool& f) : flag(f) { flag = true; }
        ~FrameScope() { flag = false; }
    } scope(m_inFrame);

    // start
    ++m_clock.frameCount;
    // Comes before the clock advances: a single-mode load sets the time scale back to 1, and the
    // new scene's first frame is already measured with it.
    ApplyPendingSceneLoad();
    m_clock.Advance(unscaledDeltaSeconds);

    // input
    m_pointers.Process();
    m_waits.Run(LoopTiming::Input);
    Drain();

    // update
    m_waits.Run(LoopTiming::Update);
    Drain();
    // Starts come first, so that Start precedes a component's first Update.
    m_life.RunStarts();
    m_life.RunUpdates();
    // Routines resume after the frame's updates and before its late updates.
    m_routines.RunWaits();
    Drain();

    // late
    m_life.RunLateUpdates();
    m_waits.Run(LoopTiming::LateUpdate);
    Drain();

    // end
    if (m_render) {
        // Drawing follows the late updates, so it shows the positions they set; end-of-frame waits
        // resume after it.
        m_render();
    }
    m_routines.RunEndOfFrame();
    m_waits.Run(LoopTiming::EndOfFrame);
    Drain();
    // Destruction comes last, so objects destroyed during the frame last through its phases. The
    // time passed is scaled and stands still at a time scale of 0.
    m_life.ProcessDestroys(m_clock.scaledTime);
}

void FrameLoop::Drain() {
    m_context->Drain();
}

void FrameLoop::Park(LoopTiming timing, ResumeHandle handle, FrameWait* wait) {
    if (!IsMainThread()) {
        // Made off the main thread (a task resumed on the pool): it joins the loop on the main thread.
        m_context->Post([this, timing, handle = std::move(handle), wait]() mutable {
            // This runs in a later Drain. wait is a plain pointer, so it must stay alive until
            // then.
            wait->BeginOnMainThread();
            m_waits.Park(timing, std::move(handle), wait);
        });
        return;
    }
    m_waits.Park(timing, std::move(handle), wait);
}

void FrameLoop::Quit() {
    if (m_quit) {
        return;
    }
    // Set first, so that a quit hook calling Quit again returns at once. Nothing is torn down
    // here; Shutdown does that.
    m_quit = true;
    m_life.Quit();
}

void FrameLoop::Shutdown() {
    if (m_shutDown) {
        return;
    }
    m_shutDown = true;
    // Dropped waits cancel their tasks, whose awaiters may post, wait again or destroy objects:
    // repeat until nothing is left.
    // Work they started on the thread pool (a save-file read, a decode) posts its ending here
    // later: the pool is waited for, boundedly, and the queue drained again, so that no ending
    // is left queued on a context nobody drains any more.
    const auto poolDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // The pass limit ends a teardown whose callbacks keep creating new work.
    for (int pass = 0; pass < 64; ++pass) {
        bool any = m_waits.DropAll();
        // The call stands to the left of ||, so it runs even when any is already true.
        any = m_routines.StopParked() || any;
        any = m_life.DestroyAll() || any;
        any = m_context->Drain() > 0 || any;
        if (!any) {
            // Only a pass that found nothing waits for the pool, and just for what is left of the
            // 2 seconds; another pass then drains what the pool posted.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                poolDeadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !TaskScheduler::SettleDefault(left)) {
                break;
            }
        }
    }
    m_life.Clear();
    m_scenes.pendingLoad.reset();
}

// ---- scenes --------------------------------------------------------------------------------

void FrameLoop::ApplyPendingSceneLoad() {
    if (!m_scenes.pendingLoad) {
        return;
    }
    // The request is taken out before the builder runs, so a load requested while building is kept
    // for the next frame.
    auto load = std::move(m_scenes.pendingLoad);
    const std::string name = std::move(m_scenes.pendingName);
    const LoadSceneMode mode = std::exchange(m_scenes.pendingMode, LoadSceneMode::Single);
    m_scenes.pendingLoad.reset();
    try {
        // An unregistered name throws here and, like a builder's failure, reaches the load's
        // waiter instead of ending the frame.
        const SceneBuilder builder = m_scenes.builders.at(name);
        // An additive load keeps the existing objects, the time scale, and the active name and
        // handle.
        if (mode == LoadSceneMode::Additive) {
            BuildScene(builder);
            load->TrySetResult(std::monostate{});
            return;
        }
        m_life.DestroyLoadedScenes();
        m_clock.timeScale = 1;
        m_scenes.activeName = name;
        m_scenes.activeHandle = m_scenes.nextHandle++;
        BuildScene(builder);
        load->TrySetResult(std::monostate{});
    } catch (...) {
        load->SetFromException(std::current_exception());
    }
}

void FrameLoop::BuildScene(const SceneBuilder& builder) {
    m_scenes.building = true;
    m_scenes.builtRoots.clear();
    std::exception_ptr error;
    try {
        builder();
    } catch (...) {
        error = std::current_exception();
    }
    m_scenes.building = false;
    // Runs even after the builder threw, so that roots made before the failure are still handed to
    // the life cycle; the error goes on afterwards. The exchange empties the list before
    // FinishScene starts.
    m_life.FinishScene(std::exchange(m_scenes.builtRoots, {}));
    if (error) {
        std::rethrow_exception(error);
    }
}

}  // namespace Platform::Engine
