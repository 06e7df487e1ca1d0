#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"

namespace Platform::Engine {

class GameObject;
class RoutineRunner;

// Owns the object tree and takes its components through their lives: Awake and OnEnable as
// objects become active, the start queue, the Update and LateUpdate lists, OnDisable, and the
// destruction queue that takes effect at the end of the frame.
class LifeCycle {
public:
    LifeCycle(RoutineRunner& routines, detail::SceneRegistry& scenes);
    ~LifeCycle();
    LifeCycle(const LifeCycle&) = delete;
    LifeCycle& operator=(const LifeCycle&) = delete;

    // The root objects of every scene, kept ones included, in tree order.
    std::vector<std::unique_ptr<GameObject>>& Roots() noexcept { return m_roots; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const noexcept { return m_roots; }
    void AttachRoot(std::unique_ptr<GameObject> object, int sceneHandle);
    // Takes the object out of its parent or out of the roots; null when it is in neither.
    std::unique_ptr<GameObject> Detach(GameObject& object);
    // A template instance is whole: it awakens now, or with its scene when one is being built.
    void FinishConstruction(GameObject& root);
    // The roots a scene builder made are whole: they awaken together.
    void FinishScene(std::vector<GameObject*> roots);

    void ActivateSubtree(GameObject& object);
    void DeactivateSubtree(GameObject& object, bool destroying);
    void AwakenAndEnable(Component& component);
    void Disable(Component& component);

    // At the end of the frame; once only.
    void QueueDestroy(GameObject* object, Component* component);
    void QueueDestroy(GameObject* object, double dueScaledTime);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    // Every root outside the kept scene goes now.
    void DestroyLoadedScenes();
    // Every root goes now; answers whether there was any.
    bool DestroyAll();

    // The phases.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void ProcessDestroys(double scaledTime);
    void Quit();
    void Clear();
    // The base Update or LateUpdate ran: the class has no such hook of its own.
    void AbsentHookRan() noexcept { m_absentHookRan = true; }

    // Every object active in the hierarchy, in drawing order.
    std::vector<GameObject*> DrawOrder() const;

private:
    struct PendingDestroy {
        GameObject* object = nullptr;
        Component* component = nullptr;
        std::shared_ptr<detail::ObjectLife> life;
    };
    struct DelayedDestroy {
        WeakRef<GameObject> object;
        double dueScaledTime;
    };
    struct UpdateList {
        std::vector<Component*> components;
        std::size_t holes = 0;
        std::int32_t detail::LifeRecord::*slot;
        detail::Hook hook;
    };

    static detail::LifeRecord& Record(Component& component) { return component.Record({}); }
    static void CallHook(Component& component, detail::Hook hook);
    // Inside a catch block only: reports the exception in flight.
    static void ReportHookFailure(Component& component, detail::Hook hook);
    void Enable(Component& component);
    void AddToUpdateLists(Component& component);
    void RemoveFromUpdateLists(Component& component);
    static void Add(UpdateList& list, Component& component);
    static void Remove(UpdateList& list, Component& component);
    static void DropIfAbsent(UpdateList& list, Component& component);
    template <detail::Hook Kind>
    void Run(UpdateList& list);
    // Whether the component's class has no hook of the list's kind.
    static bool Absent(const UpdateList& list, const detail::LifeRecord& record) noexcept {
        return list.hook == detail::Hook::Update ? record.noUpdate : record.noLateUpdate;
    }
    void Forget(Component& component);
    void RunDestroyHooks(GameObject& object);

    RoutineRunner& m_routines;
    detail::SceneRegistry& m_scenes;
    std::vector<std::unique_ptr<GameObject>> m_roots;
    std::vector<Component*> m_startQueue;
    std::vector<Component*> m_startScratch;
    UpdateList m_updates{{}, 0, &detail::LifeRecord::updateSlot, detail::Hook::Update};
    UpdateList m_lateUpdates{{}, 0, &detail::LifeRecord::lateUpdateSlot, detail::Hook::LateUpdate};
    std::vector<PendingDestroy> m_destroyQueue;
    std::vector<DelayedDestroy> m_delayedDestroys;
    bool m_absentHookRan = false;
};

}  // namespace Platform::Engine
