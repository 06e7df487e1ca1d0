#include "platform/engine/FrameLoop.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace Platform::Engine {
namespace {

std::atomic<FrameLoop*> g_current{nullptr};

std::size_t Index(LoopTiming timing) {
    return static_cast<std::size_t>(timing);
}

}  // namespace

FrameLoop::FrameLoop(std::shared_ptr<ManualSynchronizationContext> context)
    : m_context(std::move(context)), m_mainThread(std::this_thread::get_id()) {
    if (!m_context) {
        throw ArgumentNullException("context");
    }
}

FrameLoop::~FrameLoop() {
    Shutdown();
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
    if (!(scale >= 0) || std::isinf(scale)) {
        throw ArgumentOutOfRangeException("The time scale must be a finite number of at least 0.");
    }
    m_timeScale = scale;
}

void FrameLoop::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0)) {
        throw ArgumentOutOfRangeException("The fixed step must be greater than 0.");
    }
    m_fixedDeltaTime = seconds;
}

void FrameLoop::AddStartupHook(std::function<void()> hook) {
    m_startupHooks.push_back(std::move(hook));
}

void FrameLoop::Boot(const std::string& firstScene) {
    if (m_booted) {
        throw InvalidOperationException("The frame loop has already booted.");
    }
    auto found = m_scenes.builders.find(firstScene);
    if (found == m_scenes.builders.end()) {
        throw ArgumentException("Scene '" + firstScene +
                                "' couldn't be loaded because it has not been registered.");
    }
    const SceneBuilder builder = found->second;
    m_booted = true;
    m_scenes.activeName = firstScene;
    m_scenes.activeHandle = m_scenes.nextHandle++;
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
    struct FrameScope {
        bool& flag;
        explicit FrameScope(bool& f) : flag(f) { flag = true; }
        ~FrameScope() { flag = false; }
    } scope(m_inFrame);
    ++m_frameCount;
    ApplyPendingSceneLoad();
    m_unscaledDeltaTime = static_cast<float>(unscaledDeltaSeconds);
    m_deltaTime = static_cast<float>(unscaledDeltaSeconds * m_timeScale);
    m_unscaledTime += unscaledDeltaSeconds;
    m_scaledTime += unscaledDeltaSeconds * m_timeScale;

    m_pointers.Process();
    RunWaits(LoopTiming::Input);
    Drain();

    RunWaits(LoopTiming::Update);
    Drain();
    RunStarts();
    RunUpdates<false>();
    RunRoutineWaits();
    Drain();

    RunUpdates<true>();
    RunWaits(LoopTiming::LateUpdate);
    Drain();

    if (m_render) {
        m_render();
    }
    RunRoutinesAtEndOfFrame();
    RunWaits(LoopTiming::EndOfFrame);
    Drain();
    ProcessDestroys();
}

void FrameLoop::Drain() {
    m_context->Drain();
}

void FrameLoop::Quit() {
    if (m_quit) {
        return;
    }
    m_quit = true;
    std::vector<WeakRef<Component>> components;
    GameObject::VisitAll(true, [&](const GameObject& object) {
        for (const auto& component : object.m_components) {
            if (component->m_awoken && !component->m_hookless) {
                components.emplace_back(component.get());
            }
        }
        return true;
    });
    for (auto& component : components) {
        if (Component* alive = component.Get()) {
            CallHook(*alive, &Component::OnApplicationQuit, "OnApplicationQuit");
        }
    }
}

void FrameLoop::Shutdown() {
    if (m_shutDown) {
        return;
    }
    m_shutDown = true;
    // Dropped waits cancel their tasks, whose awaiters may post, wait again or destroy objects:
    // repeat until nothing is left.
    for (int pass = 0; pass < 64; ++pass) {
        bool any = false;
        for (auto& list : m_waits) {
            auto dropped = std::move(list);
            list.clear();
            any = any || !dropped.empty();
        }
        for (auto* list : {&m_routineWaits, &m_routinesAtEndOfFrame}) {
            auto dropped = std::move(*list);
            list->clear();
            for (auto& state : dropped) {
                if (state && state->status == RoutineStatus::Running) {
                    FinishRoutine(*state, RoutineStatus::Stopped);
                }
            }
            any = any || !dropped.empty();
        }
        std::vector<WeakRef<GameObject>> roots;
        for (const auto& root : m_roots) {
            roots.emplace_back(root.get());
        }
        for (auto& root : roots) {
            if (GameObject* alive = root.Get()) {
                any = true;
                DestroyNow(*alive);
            }
        }
        m_destroyQueue.clear();
        m_delayedDestroys.clear();
        any = m_context->Drain() > 0 || any;
        if (!any) {
            break;
        }
    }
    m_startQueue.clear();
    m_updates.clear();
    m_lateUpdates.clear();
    m_scenes.pendingLoad.reset();
}

void FrameLoop::CallHook(Component& component, void (Component::*hook)(), const char* name) {
    try {
        (component.*hook)();
    } catch (...) {
        // As with the engine's hooks, a failing hook is reported and the frame goes on.
        Log::Error(std::string("exception in ") + name + " of '" + component.GetGameObject().Path() +
                   "': " + DescribeException(std::current_exception()));
    }
}

// ---- life cycle ----------------------------------------------------------------------------

void FrameLoop::ActivateSubtree(GameObject& object) {
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        if (!object.ActiveInHierarchy()) {
            return;
        }
        AwakenAndEnable(*object.m_components[i]);
    }
    for (std::size_t i = 0; i < object.m_children.size(); ++i) {
        if (!object.ActiveInHierarchy()) {
            return;
        }
        GameObject& child = *object.m_children[i];
        if (child.m_activeSelf) {
            ActivateSubtree(child);
        }
    }
}

void FrameLoop::DeactivateSubtree(GameObject& object, bool destroying) {
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        if (!destroying && object.ActiveInHierarchy()) {
            return;  // activated again by a hook meanwhile
        }
        Component& component = *object.m_components[i];
        if (component.m_hookless) {
            continue;
        }
        StopAllRoutines(component);
        if (component.m_live) {
            Disable(component);
        }
    }
    for (std::size_t i = 0; i < object.m_children.size(); ++i) {
        GameObject& child = *object.m_children[i];
        if (child.m_activeSelf) {
            DeactivateSubtree(child, destroying);
        }
    }
}

void FrameLoop::AwakenAndEnable(Component& component) {
    if (component.m_hookless) {
        return;
    }
    if (!component.m_awoken) {
        component.m_awoken = true;
        CallHook(component, &Component::Awake, "Awake");
    }
    if (component.m_enabled && !component.m_live && component.GetGameObject().ActiveInHierarchy()) {
        Enable(component);
    }
}

void FrameLoop::Enable(Component& component) {
    component.m_live = true;
    CallHook(component, &Component::OnEnable, "OnEnable");
    if (!component.m_live) {
        return;  // switched off again inside OnEnable
    }
    if (!component.m_started) {
        if (!component.m_startQueued) {
            component.m_startQueued = true;
            m_startQueue.push_back(&component);
        }
    } else {
        AddToUpdateLists(component);
    }
}

void FrameLoop::Disable(Component& component) {
    component.m_live = false;
    RemoveFromUpdateLists(component);
    CallHook(component, &Component::OnDisable, "OnDisable");
}

void FrameLoop::AddToUpdateLists(Component& component) {
    if (!component.m_noUpdate && component.m_updateSlot < 0) {
        component.m_updateSlot = static_cast<std::int32_t>(m_updates.size());
        m_updates.push_back(&component);
    }
    if (!component.m_noLateUpdate && component.m_lateUpdateSlot < 0) {
        component.m_lateUpdateSlot = static_cast<std::int32_t>(m_lateUpdates.size());
        m_lateUpdates.push_back(&component);
    }
}

void FrameLoop::RemoveFromUpdateLists(Component& component) {
    if (component.m_updateSlot >= 0) {
        m_updates[static_cast<std::size_t>(component.m_updateSlot)] = nullptr;
        component.m_updateSlot = -1;
        ++m_updateHoles;
    }
    if (component.m_lateUpdateSlot >= 0) {
        m_lateUpdates[static_cast<std::size_t>(component.m_lateUpdateSlot)] = nullptr;
        component.m_lateUpdateSlot = -1;
        ++m_lateUpdateHoles;
    }
}

void FrameLoop::Forget(Component& component) {
    StopAllRoutines(component);
    component.m_live = false;
    RemoveFromUpdateLists(component);
    if (component.m_startQueued) {
        component.m_startQueued = false;
        std::erase(m_startQueue, &component);
        std::erase(m_startScratch, &component);
    }
}

void FrameLoop::QueueDestroy(GameObject* object, Component* component) {
    if (object) {
        if (object->m_destroyQueued || object->IsDestroyed()) {
            return;
        }
        object->m_destroyQueued = true;
        m_destroyQueue.push_back({object, nullptr, object->Life()});
    } else if (component) {
        if (component->m_destroyQueued || component->IsDestroyed()) {
            return;
        }
        component->m_destroyQueued = true;
        m_destroyQueue.push_back({nullptr, component, component->Life()});
    }
}

void FrameLoop::DestroyNow(GameObject& object) {
    if (object.IsDestroyed()) {
        return;
    }
    object.m_destroyQueued = true;
    if (object.ActiveInHierarchy()) {
        DeactivateSubtree(object, true);
    }
    RunDestroyHooks(object);
    object.VisitSubtree(true, [this](const GameObject& each) {
        for (const auto& component : each.m_components) {
            Forget(*component);
        }
        return true;
    });
    std::unique_ptr<GameObject> owned = Detach(object);
    owned.reset();
}

void FrameLoop::RunDestroyHooks(GameObject& object) {
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        Component& component = *object.m_components[i];
        if (component.m_awoken && !component.m_hookless) {
            component.m_awoken = false;
            CallHook(component, &Component::OnDestroy, "OnDestroy");
        }
    }
    for (std::size_t i = 0; i < object.m_children.size(); ++i) {
        RunDestroyHooks(*object.m_children[i]);
    }
}

void FrameLoop::DestroyNow(Component& component) {
    if (component.IsDestroyed()) {
        return;
    }
    GameObject& object = component.GetGameObject();
    StopAllRoutines(component);
    if (component.m_live) {
        Disable(component);
    }
    if (component.m_awoken) {
        component.m_awoken = false;
        CallHook(component, &Component::OnDestroy, "OnDestroy");
    }
    Forget(component);
    auto& components = object.m_components;
    auto found = std::find_if(components.begin(), components.end(),
                              [&](const auto& each) { return each.get() == &component; });
    if (found != components.end()) {
        std::unique_ptr<Component> owned = std::move(*found);
        components.erase(found);
    }
}

std::unique_ptr<GameObject> FrameLoop::Detach(GameObject& object) {
    auto& siblings = object.m_parent ? object.m_parent->m_children : m_roots;
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [&](const auto& each) { return each.get() == &object; });
    if (found == siblings.end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> owned = std::move(*found);
    siblings.erase(found);
    object.m_parent = nullptr;
    return owned;
}

void FrameLoop::AttachRoot(std::unique_ptr<GameObject> object, int sceneHandle) {
    object->m_parent = nullptr;
    object->m_sceneHandle = sceneHandle;
    m_roots.push_back(std::move(object));
}

void FrameLoop::FinishConstruction(GameObject& root) {
    if (!root.m_parent && m_scenes.building) {
        // Part of a scene being built: it awakens with the rest of the scene.
        m_scenes.builtRoots.push_back(&root);
        return;
    }
    root.m_constructing = false;
    if (root.ActiveInHierarchy()) {
        ActivateSubtree(root);
    }
}

// ---- phases --------------------------------------------------------------------------------

void FrameLoop::RunStarts() {
    m_startScratch.swap(m_startQueue);
    for (std::size_t i = 0; i < m_startScratch.size(); ++i) {
        Component& component = *m_startScratch[i];
        if (!component.m_startQueued) {
            continue;
        }
        component.m_startQueued = false;
        if (!component.m_live || component.m_started) {
            continue;
        }
        component.m_started = true;
        CallHook(component, &Component::Start, "Start");
        if (component.m_live) {
            AddToUpdateLists(component);
        }
    }
    m_startScratch.clear();
}

template <bool LATE>
void FrameLoop::RunUpdates() {
    auto& list = LATE ? m_lateUpdates : m_updates;
    auto& holes = LATE ? m_lateUpdateHoles : m_updateHoles;
    constexpr std::int32_t Component::*slot = LATE ? &Component::m_lateUpdateSlot : &Component::m_updateSlot;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component) {
            continue;
        }
        try {
            if constexpr (LATE) {
                component->LateUpdate();
            } else {
                component->Update();
            }
        } catch (...) {
            Log::Error(std::string(LATE ? "exception in LateUpdate of '" : "exception in Update of '") +
                       component->GetGameObject().Path() +
                       "': " + DescribeException(std::current_exception()));
        }
        if ((LATE ? component->m_noLateUpdate : component->m_noUpdate) && component->*slot >= 0) {
            list[static_cast<std::size_t>(component->*slot)] = nullptr;
            component->*slot = -1;
            ++holes;
        }
    }
    if (holes > 0) {
        std::size_t kept = 0;
        for (Component* component : list) {
            if (component) {
                component->*slot = static_cast<std::int32_t>(kept);
                list[kept++] = component;
            }
        }
        list.resize(kept);
        holes = 0;
    }
}

void FrameLoop::RunWaits(LoopTiming timing) {
    auto& list = m_waits[Index(timing)];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].wait->Poll()) {
            if (kept != i) {
                list[kept] = std::move(list[i]);
            }
            ++kept;
            continue;
        }
        ResumeHandle handle = std::move(list[i].handle);
        handle.Resume();  // may park more waits at the end of this list
    }
    list.resize(kept);
}

void FrameLoop::Park(LoopTiming timing, ResumeHandle handle, FrameWait* wait) {
    if (!IsMainThread()) {
        // Made off the main thread (a task resumed on the pool): it joins the loop on the main thread.
        m_context->Post([this, timing, handle = std::move(handle), wait]() mutable {
            wait->BeginOnMainThread();
            m_waits[Index(timing)].push_back({std::move(handle), wait});
        });
        return;
    }
    m_waits[Index(timing)].push_back({std::move(handle), wait});
}

std::size_t FrameLoop::ParkedWaitCount() const {
    std::size_t count = 0;
    for (const auto& list : m_waits) {
        count += list.size();
    }
    return count;
}

void FrameLoop::ProcessDestroys() {
    if (!m_delayedDestroys.empty()) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_delayedDestroys.size(); ++i) {
            DelayedDestroy& item = m_delayedDestroys[i];
            if (item.dueScaledTime <= m_scaledTime + TIME_TOLERANCE) {
                QueueDestroy(item.object.Get(), nullptr);
            } else if (!item.object.IsDestroyed()) {
                m_delayedDestroys[kept++] = std::move(item);
            }
        }
        m_delayedDestroys.erase(m_delayedDestroys.begin() + static_cast<std::ptrdiff_t>(kept),
                                m_delayedDestroys.end());
    }
    // Hooks may destroy more; those go in this same pass.
    for (std::size_t i = 0; i < m_destroyQueue.size(); ++i) {
        const PendingDestroy item = m_destroyQueue[i];
        if (!item.life->alive) {
            continue;
        }
        if (item.object) {
            DestroyNow(*item.object);
        } else {
            DestroyNow(*item.component);
        }
    }
    m_destroyQueue.clear();
}

// ---- routines ------------------------------------------------------------------------------

RoutineHandle FrameLoop::StartRoutine(Component& owner, Routine routine) {
    if (owner.IsDestroyed() || !owner.GetGameObject().ActiveInHierarchy()) {
        throw InvalidOperationException("Routine couldn't be started because the game object '" +
                                        owner.GetGameObject().Path() + "' is inactive.");
    }
    auto state = std::make_shared<detail::RoutineState>();
    state->routine = std::move(routine);
    state->loop = this;
    state->owner = &owner;
    state->ownerIndex = owner.m_routines.size();
    owner.m_routines.push_back(state.get());
    ++m_runningRoutines;
    RoutineHandle handle(state);
    StepRoutine(std::move(state));
    return handle;
}

void FrameLoop::StepRoutine(std::shared_ptr<detail::RoutineState> state) {
    for (;;) {
        bool yielded = false;
        state->stepping = true;
        try {
            yielded = state->routine.MoveNext();
        } catch (...) {
            state->error = std::current_exception();
        }
        state->stepping = false;
        if (state->stopRequested) {
            FinishRoutine(*state, RoutineStatus::Stopped);
            return;
        }
        if (state->error) {
            Log::Error("routine failed: " + DescribeException(state->error));
            FinishRoutine(*state, RoutineStatus::Faulted);
            return;
        }
        if (!yielded) {
            FinishRoutine(*state, RoutineStatus::Completed);
            return;
        }
        const YieldInstruction& wait = state->routine.Current();
        bool over = false;
        try {
            switch (wait.kind) {
                case YieldInstruction::Kind::Until:
                    over = wait.predicate && wait.predicate();
                    break;
                case YieldInstruction::Kind::While:
                    over = !wait.predicate || !wait.predicate();
                    break;
                case YieldInstruction::Kind::Task:
                    over = !wait.task || wait.task->IsCompleted();
                    break;
                case YieldInstruction::Kind::Routine:
                    over = !wait.routine || wait.routine->status != RoutineStatus::Running;
                    break;
                default:
                    break;
            }
        } catch (...) {
            state->error = std::current_exception();
            Log::Error("routine wait failed: " + DescribeException(state->error));
            FinishRoutine(*state, RoutineStatus::Faulted);
            return;
        }
        if (over) {
            continue;
        }
        state->parkedFrame = m_frameCount;
        state->parkedTime =
            wait.kind == YieldInstruction::Kind::SecondsRealtime ? m_unscaledTime : m_scaledTime;
        if (wait.kind == YieldInstruction::Kind::EndOfFrame) {
            m_routinesAtEndOfFrame.push_back(std::move(state));
        } else {
            m_routineWaits.push_back(std::move(state));
        }
        return;
    }
}

bool FrameLoop::RoutineWaitIsOver(detail::RoutineState& state) {
    if (state.parkedFrame >= m_frameCount) {
        return false;
    }
    const YieldInstruction& wait = state.routine.Current();
    switch (wait.kind) {
        case YieldInstruction::Kind::NextFrame:
            return true;
        case YieldInstruction::Kind::Seconds:
            return m_scaledTime - state.parkedTime + TIME_TOLERANCE >= wait.seconds;
        case YieldInstruction::Kind::SecondsRealtime:
            return m_unscaledTime - state.parkedTime + TIME_TOLERANCE >= wait.seconds;
        case YieldInstruction::Kind::Until:
            return wait.predicate();
        case YieldInstruction::Kind::While:
            return !wait.predicate();
        case YieldInstruction::Kind::Task:
            return wait.task->IsCompleted();
        case YieldInstruction::Kind::Routine:
            return wait.routine->status != RoutineStatus::Running;
        default:
            return true;
    }
}

void FrameLoop::RunRoutineWaits() {
    auto& list = m_routineWaits;
    m_routineEndedInPass = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->status != RoutineStatus::Running) {
            list[i].reset();
            continue;
        }
        bool over = false;
        try {
            over = RoutineWaitIsOver(*list[i]);
        } catch (...) {
            std::shared_ptr<detail::RoutineState> failed = std::move(list[i]);
            failed->error = std::current_exception();
            Log::Error("routine wait failed: " + DescribeException(failed->error));
            FinishRoutine(*failed, RoutineStatus::Faulted);
            continue;
        }
        if (!over) {
            if (kept != i) {
                list[kept] = std::move(list[i]);
            }
            ++kept;
            continue;
        }
        std::shared_ptr<detail::RoutineState> state = std::move(list[i]);
        StepRoutine(std::move(state));  // may park it again at the end of this list
    }
    list.resize(kept);
    // A routine that waits for another one that ended in this pass goes on in this pass too,
    // whatever their order in the list.
    while (std::exchange(m_routineEndedInPass, false)) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            detail::RoutineState* waiting = list[i].get();
            if (waiting && waiting->status == RoutineStatus::Running &&
                waiting->routine.Current().kind == YieldInstruction::Kind::Routine &&
                RoutineWaitIsOver(*waiting)) {
                std::shared_ptr<detail::RoutineState> state = std::move(list[i]);
                StepRoutine(std::move(state));
            }
        }
        std::erase(list, nullptr);
    }
}

void FrameLoop::RunRoutinesAtEndOfFrame() {
    m_endOfFrameScratch.swap(m_routinesAtEndOfFrame);
    for (auto& state : m_endOfFrameScratch) {
        if (state->status == RoutineStatus::Running) {
            StepRoutine(std::move(state));
        }
    }
    m_endOfFrameScratch.clear();
}

void FrameLoop::StopRoutine(const std::shared_ptr<detail::RoutineState>& state) {
    if (!state || state->status != RoutineStatus::Running) {
        return;
    }
    if (state->stepping) {
        state->stopRequested = true;  // it stopped itself: finish after the step
        return;
    }
    FinishRoutine(*state, RoutineStatus::Stopped);
}

void FrameLoop::StopAllRoutines(Component& owner) {
    if (owner.m_routines.empty()) {
        return;
    }
    std::vector<std::shared_ptr<detail::RoutineState>> running;
    running.reserve(owner.m_routines.size());
    for (detail::RoutineState* state : owner.m_routines) {
        running.push_back(state->shared_from_this());
    }
    for (const auto& state : running) {
        StopRoutine(state);
    }
}

void FrameLoop::FinishRoutine(detail::RoutineState& state, RoutineStatus status) {
    if (state.status != RoutineStatus::Running) {
        return;
    }
    state.status = status;
    --m_runningRoutines;
    m_routineEndedInPass = true;
    if (Component* owner = state.owner) {
        auto& routines = owner->m_routines;
        const std::size_t index = state.ownerIndex;
        if (index + 1 != routines.size()) {
            routines[index] = routines.back();
            routines[index]->ownerIndex = index;
        }
        routines.pop_back();
        state.owner = nullptr;
    }
    // Destroying the frames runs the locals' destructors only; no further step.
    Routine frames = std::move(state.routine);
    frames.Dispose();
    if (state.completion) {
        switch (status) {
            case RoutineStatus::Completed:
                state.completion->TrySetResult(std::monostate{});
                break;
            case RoutineStatus::Faulted:
                state.completion->TrySetException(state.error);
                break;
            default:
                state.completion->TrySetCanceled();
                break;
        }
    }
}

// ---- scenes --------------------------------------------------------------------------------

void FrameLoop::ApplyPendingSceneLoad() {
    if (!m_scenes.pendingLoad) {
        return;
    }
    auto load = std::move(m_scenes.pendingLoad);
    const std::string name = std::move(m_scenes.pendingName);
    m_scenes.pendingLoad.reset();
    try {
        const SceneBuilder builder = m_scenes.builders.at(name);
        UnloadScenes();
        m_timeScale = 1;
        m_scenes.activeName = name;
        m_scenes.activeHandle = m_scenes.nextHandle++;
        BuildScene(builder);
        load->TrySetResult(std::monostate{});
    } catch (...) {
        load->SetFromException(std::current_exception());
    }
}

void FrameLoop::UnloadScenes() {
    // Hooks of the destroyed objects may create new ones in the old scene: go again until none is left.
    for (int pass = 0; pass < 16; ++pass) {
        std::vector<WeakRef<GameObject>> doomed;
        for (const auto& root : m_roots) {
            if (root->m_sceneHandle != Scene::KEPT_HANDLE) {
                doomed.emplace_back(root.get());
            }
        }
        if (doomed.empty()) {
            return;
        }
        for (auto& object : doomed) {
            if (GameObject* alive = object.Get()) {
                DestroyNow(*alive);
            }
        }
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
    std::vector<WeakRef<GameObject>> roots;
    for (GameObject* root : std::exchange(m_scenes.builtRoots, {})) {
        root->m_constructing = false;
        roots.emplace_back(root);
    }
    for (auto& root : roots) {
        GameObject* alive = root.Get();
        if (alive && alive->ActiveInHierarchy()) {
            ActivateSubtree(*alive);
        }
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

// ---- queries -------------------------------------------------------------------------------

std::vector<GameObject*> FrameLoop::DrawOrder() const {
    struct Item {
        GameObject* object;
        int order;
    };
    std::vector<Item> items;
    std::function<void(GameObject&, int)> visit = [&](GameObject& object, int inherited) {
        if (!object.m_activeSelf || object.m_constructing) {
            return;
        }
        const int order = object.m_sortingOrder.value_or(inherited);
        items.push_back({&object, order});
        for (const auto& child : object.m_children) {
            visit(*child, order);
        }
    };
    for (const auto& root : m_roots) {
        visit(*root, 0);
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.order < b.order; });
    std::vector<GameObject*> order;
    order.reserve(items.size());
    for (const Item& item : items) {
        order.push_back(item.object);
    }
    return order;
}

}  // namespace Platform::Engine
