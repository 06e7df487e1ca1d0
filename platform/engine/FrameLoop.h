#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/ResumeHandle.h"
#include "platform/async/SynchronizationContext.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Templates.h"

namespace Platform::Engine {

class Component;
class GameObject;

// The engine: the object tree, its scenes and templates, the clocks, and the frame. Each frame
// runs these phases in order, draining the main thread's synchronisation context in each, so
// tasks that await on the main thread resume inside the frame:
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

    float TimeScale() const noexcept { return m_timeScale; }
    void SetTimeScale(float scale);
    float DeltaTime() const noexcept { return m_deltaTime; }
    float UnscaledDeltaTime() const noexcept { return m_unscaledDeltaTime; }
    double ScaledTime() const noexcept { return m_scaledTime; }
    double UnscaledTime() const noexcept { return m_unscaledTime; }
    std::int64_t FrameCount() const noexcept { return m_frameCount; }
    float FixedDeltaTime() const noexcept { return m_fixedDeltaTime; }
    void SetFixedDeltaTime(float seconds);

    // The root objects of every scene, kept ones included, in tree order.
    const std::vector<std::unique_ptr<GameObject>>& Roots() const noexcept { return m_roots; }
    // Every object active in the hierarchy, in drawing order (later ones are drawn on top).
    std::vector<GameObject*> DrawOrder() const;
    // Counts for tests and diagnostics.
    std::size_t ParkedWaitCount() const;
    std::size_t RunningRoutineCount() const noexcept { return m_runningRoutines; }

    // Comparisons of elapsed time allow for the rounding of summed frame steps.
    static constexpr double TIME_TOLERANCE = 1e-6;

private:
    friend class GameObject;
    friend class Component;
    friend class RoutineHandle;
    friend class FrameWait;
    friend class Templates;
    friend class SceneManager;
    friend class PointerInput;
    friend class Scene;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend void Destroy(GameObject*, double);
    friend void DontDestroyOnLoad(GameObject*);

    struct ParkedWait {
        ResumeHandle handle;
        FrameWait* wait = nullptr;
    };
    struct PendingDestroy {
        GameObject* object = nullptr;
        Component* component = nullptr;
        std::shared_ptr<detail::ObjectLife> life;
    };
    struct DelayedDestroy {
        WeakRef<GameObject> object;
        double dueScaledTime;
    };

    // Life cycle.
    static void CallHook(Component& component, void (Component::*hook)(), const char* name);
    void ActivateSubtree(GameObject& object);
    void DeactivateSubtree(GameObject& object, bool isTop);
    void AwakenAndEnable(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void AddToUpdateLists(Component& component);
    void RemoveFromUpdateLists(Component& component);
    void Forget(Component& component);
    void QueueDestroy(GameObject* object, Component* component);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void RunDestroyHooks(GameObject& object);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    void AttachRoot(std::unique_ptr<GameObject> object, int sceneHandle);
    void FinishConstruction(GameObject& root);

    // Phases.
    void RunStarts();
    template <bool LATE>
    void RunUpdates();
    void RunWaits(LoopTiming timing);
    void RunRoutineWaits();
    void RunRoutinesAtEndOfFrame();
    void ProcessDestroys();
    void Drain();

    // Routines.
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StepRoutine(std::shared_ptr<detail::RoutineState> state);
    bool RoutineWaitIsOver(detail::RoutineState& state);
    void StopRoutine(const std::shared_ptr<detail::RoutineState>& state);
    void StopAllRoutines(Component& owner);
    void FinishRoutine(detail::RoutineState& state, RoutineStatus status);

    void Park(LoopTiming timing, ResumeHandle handle, FrameWait* wait);

    // Scenes.
    int ActiveSceneHandle() const noexcept { return m_scenes.activeHandle; }
    void ApplyPendingSceneLoad();
    void UnloadScenes();
    void BuildScene(const SceneBuilder& builder);

    std::shared_ptr<ManualSynchronizationContext> m_context;
    std::thread::id m_mainThread;
    bool m_shutDown = false;
    bool m_quit = false;
    bool m_booted = false;
    bool m_inFrame = false;

    int m_targetFrameRate = 30;
    int m_vSyncCount = 0;
    float m_timeScale = 1;
    float m_deltaTime = 0;
    float m_unscaledDeltaTime = 0;
    float m_fixedDeltaTime = 1.0f / 30.0f;
    double m_scaledTime = 0;
    double m_unscaledTime = 0;
    std::int64_t m_frameCount = 0;

    std::vector<std::function<void()>> m_startupHooks;
    std::function<void()> m_render;

    std::vector<std::unique_ptr<GameObject>> m_roots;
    std::vector<Component*> m_startQueue;
    std::vector<Component*> m_startScratch;
    std::vector<Component*> m_updates;
    std::vector<Component*> m_lateUpdates;
    std::size_t m_updateHoles = 0;
    std::size_t m_lateUpdateHoles = 0;
    std::vector<PendingDestroy> m_destroyQueue;
    std::vector<DelayedDestroy> m_delayedDestroys;

    std::vector<std::shared_ptr<detail::RoutineState>> m_routineWaits;
    std::vector<std::shared_ptr<detail::RoutineState>> m_routinesAtEndOfFrame;
    std::vector<std::shared_ptr<detail::RoutineState>> m_endOfFrameScratch;
    std::size_t m_runningRoutines = 0;
    bool m_routineEndedInPass = false;

    std::array<std::vector<ParkedWait>, 4> m_waits;

    detail::SceneRegistry m_scenes;
    detail::TemplateRegistry m_templates;
    detail::PointerState m_pointers;
};

}  // namespace Platform::Engine
