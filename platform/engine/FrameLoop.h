#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/ResumeHandle.h"
#include "platform/async/SynchronizationContext.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/LifeCycle.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"
#include "platform/engine/WaitQueues.h"

namespace Platform::Engine {

class Component;
class GameObject;

// The engine: the object tree, its scenes and templates, the clocks, and the frame. The loop
// itself only sequences the frame; the life cycle of the tree's components, the routines and the
// parked waits are parts of their own. Each frame runs these phases in order, draining the main thread's
// synchronisation context in each, so tasks that await on the main thread resume inside the frame:
//   start     a pending scene load takes effect; the clocks advance
//   input     pointer events are delivered; Input waits resume
//   update    Update waits resume; Start of new components; Update; routines waiting for the next
//             frame, for seconds or for a condition
//   late      LateUpdate; LateUpdate waits resume
//   end       drawing; routines waiting for the end of the frame; EndOfFrame waits resume;
//             destroyed objects go
// A host drives it: HeadlessHost for tests, RealTimeHost for the app. One loop is current at a
// time (the static facades Time, SceneManager, Templates, PointerInput and the object functions
// use it); everything but the context's Post belongs to the main thread.
class FrameLoop {
public:
    // The context is drained in the phases and made current on the main thread by the host.
    explicit FrameLoop(std::shared_ptr<ManualSynchronizationContext> context);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    static FrameLoop* Current() noexcept;
    // The current loop; throws InvalidOperationException when there is none.
    static FrameLoop& Require();
    // Answers the previous one.
    static FrameLoop* SetCurrent(FrameLoop* loop) noexcept;

    const std::shared_ptr<ManualSynchronizationContext>& Context() const noexcept { return m_context; }
    bool IsMainThread() const noexcept { return std::this_thread::get_id() == m_mainThread; }
    // Whether a frame is running: work the host runs while it waits for the next frame is outside.
    bool IsInFrame() const noexcept { return m_inFrame; }

    // Start-up: the hooks run once, before the first scene loads, in the order added.
    void AddStartupHook(std::function<void()> hook);
    // Makes firstScene the active scene, runs the start-up hooks and builds the scene (no frame runs).
    // Once only.
    void Boot(const std::string& firstScene);

    // Runs one frame that advances the unscaled clock by unscaledDeltaSeconds.
    void RunFrame(double unscaledDeltaSeconds);
    // Called in the end-of-frame phase, before the end-of-frame routines.
    void SetRenderCallback(std::function<void()> render) { m_render = std::move(render); }
    // OnApplicationQuit on every component, once.
    void Quit();
    // Tears everything down: parked waits and routines are dropped (their tasks end cancelled),
    // every object is destroyed with its hooks, and the context is drained. Idempotent.
    void Shutdown();

    int TargetFrameRate() const noexcept { return m_targetFrameRate; }
    // Frames per second the host aims at; 0 or less: as fast as it can.
    void SetTargetFrameRate(int framesPerSecond) noexcept { m_targetFrameRate = framesPerSecond; }
    int VSyncCount() const noexcept { return m_vSyncCount; }
    void SetVSyncCount(int count) noexcept { m_vSyncCount = count; }

    float TimeScale() const noexcept { return m_clock.timeScale; }
    void SetTimeScale(float scale);
    float DeltaTime() const noexcept { return m_clock.deltaTime; }
    float UnscaledDeltaTime() const noexcept { return m_clock.unscaledDeltaTime; }
    double ScaledTime() const noexcept { return m_clock.scaledTime; }
    double UnscaledTime() const noexcept { return m_clock.unscaledTime; }
    std::int64_t FrameCount() const noexcept { return m_clock.frameCount; }
    float FixedDeltaTime() const noexcept { return m_clock.fixedDeltaTime; }
    void SetFixedDeltaTime(float seconds);
    const FrameClock& Clock() const noexcept { return m_clock; }

    // The root objects of every scene, kept ones included, in tree order.
    const std::vector<std::unique_ptr<GameObject>>& Roots() const noexcept { return m_life.Roots(); }
    // Every object active in the hierarchy, in drawing order (later ones are drawn on top).
    std::vector<GameObject*> DrawOrder() const { return m_life.DrawOrder(); }
    // Counts for tests and diagnostics.
    std::size_t ParkedWaitCount() const { return m_waits.Count(); }
    std::size_t RunningRoutineCount() const noexcept { return m_routines.RunningCount(); }

    // The parts the engine's object functions and facades work through.
    LifeCycle& Life() noexcept { return m_life; }
    RoutineRunner& Routines() noexcept { return m_routines; }
    detail::SceneRegistry& Scenes() noexcept { return m_scenes; }
    detail::TemplateRegistry& TemplateBuilders() noexcept { return m_templates; }
    detail::PointerState& Pointers() noexcept { return m_pointers; }
    int ActiveSceneHandle() const noexcept { return m_scenes.activeHandle; }
    // Parks a task on a wait; a wait made off the main thread joins the loop on the main thread.
    void Park(LoopTiming timing, ResumeHandle handle, FrameWait* wait);

    // Comparisons of elapsed time allow for the rounding of summed frame steps.
    static constexpr double TIME_TOLERANCE = FRAME_TIME_TOLERANCE;

private:
    void ApplyPendingSceneLoad();
    void BuildScene(const SceneBuilder& builder);
    void Drain();

    std::shared_ptr<ManualSynchronizationContext> m_context;
    std::thread::id m_mainThread;
    bool m_shutDown = false;
    bool m_quit = false;
    bool m_booted = false;
    bool m_inFrame = false;
    int m_targetFrameRate = 30;
    int m_vSyncCount = 0;
    FrameClock m_clock;

    std::vector<std::function<void()>> m_startupHooks;
    std::function<void()> m_render;

    detail::SceneRegistry m_scenes;
    detail::TemplateRegistry m_templates;
    detail::PointerState m_pointers;
    RoutineRunner m_routines{m_clock};
    LifeCycle m_life{m_routines, m_scenes};
    WaitQueues m_waits;
};

}  // namespace Platform::Engine
