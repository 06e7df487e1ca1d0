#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/OwnedTask.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SlotPool.h"

namespace Platform::Engine {

class GameObject;
class Transform;
class RectTransform;
class LifeCycle;
class RoutineRunner;

namespace detail {
// Where a component is in its life. The life-cycle manager and the routine runner keep it.
// Kept to 24 bytes, so that a component with a field or two of its own fills one cache line:
// the update pass reads that line and no other.
struct LifeRecord {
    std::unique_ptr<std::vector<RoutineState*>> routines;  // made when the first routine starts
    std::int32_t updateSlot = -1;
    std::int32_t lateUpdateSlot = -1;
    bool hookless : 1 = false;  // the engine's own components (transforms) take no part in the life cycle
    bool awoken : 1 = false;
    bool live : 1 = false;  // OnEnable ran and OnDisable has not yet
    bool started : 1 = false;
    bool startQueued : 1 = false;
    bool destroyQueued : 1 = false;
    bool noUpdate : 1 = false;  // the class has no Update of its own
    bool noLateUpdate : 1 = false;
    bool enabled : 1 = true;
    bool raycastTarget : 1 = false;
};

enum class Hook { Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy, OnApplicationQuit };

const char* HookName(Hook hook) noexcept;

// Opens the engine side of a component to the life-cycle manager and the routine runner only.
class EngineKey {
    friend class Platform::Engine::LifeCycle;
    friend class Platform::Engine::RoutineRunner;
    EngineKey() = default;
};
}  // namespace detail

// A piece of behaviour attached to a game object. The engine calls the hooks below, in this
// order over a component's life:
//   Awake      once, when its object is first active in the hierarchy (at instantiation for a
//              template built active; after the whole template has been built)
//   OnEnable   each time it becomes enabled and active in the hierarchy
//   Start      once, before its first Update (in the next Update phase)
//   Update     every frame while enabled and active
//   LateUpdate every frame while enabled and active, after every Update
//   OnDisable  each time it stops being enabled or active (also before OnDestroy)
//   OnDestroy  once, when its destruction takes effect (at the end of the frame), if it had awoken
// Overrides need not call the base versions (the base Update and LateUpdate only tell the engine
// that the class has no such hook, so that it is never called again).
// The constructor runs before the component is attached: reach the object from Awake on.
class Component : public Object {
public:
    ~Component() override;

    // Components of one class (made by AddComponent), or else of one size, are kept side by side
    // in shared blocks, so that the frame's update pass walks memory in order instead of visiting
    // one heap block per component. A destroyed component's slot is poisoned for the address
    // sanitizer until it is used again.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void* component, std::size_t size) noexcept;
    static void operator delete(void*, void*) noexcept {}
    // An over-aligned component takes a heap block of its own.
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    static void operator delete(void* component, std::size_t, std::align_val_t alignment) noexcept {
        ::operator delete(component, alignment);
    }

    GameObject& GetGameObject() const { return *m_gameObject; }
    Transform& GetTransform() const;
    // Null when the object has a plain transform.
    RectTransform* GetRectTransform() const;
    const std::string& Name() const;

    bool Enabled() const noexcept { return m_record.enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Starts routine on this component and runs its first step inside the call. It then steps
    // once per wait until it ends; it stops when stopped by handle, when this component is
    // destroyed or when its object stops being active in the hierarchy (disabling only the
    // component does not stop it). Throws InvalidOperationException on an inactive object.
    // Its asynchronous steps end with it the same way when a member coroutine answers an
    // OwnedTask<T> instead of a Task<T>: a wait that outlives the component never resumes.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();
    std::size_t RunningRoutineCount() const noexcept {
        return m_record.routines ? m_record.routines->size() : 0;
    }

    // Whether pointer hit tests may stop at this component's object (widgets that draw set it).
    bool RaycastTarget() const noexcept { return m_record.raycastTarget; }
    void SetRaycastTarget(bool value) noexcept { m_record.raycastTarget = value; }

    // The engine side: the life record and the hooks.
    detail::LifeRecord& Record(detail::EngineKey) noexcept { return m_record; }
    void Invoke(detail::Hook hook, detail::EngineKey);
    // The per-frame hooks, called straight from the update lists without the hook dispatch.
    void InvokeUpdate(detail::EngineKey) { Update(); }
    void InvokeLateUpdate(detail::EngineKey) { LateUpdate(); }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Once, when the application quits, before anything is torn down.
    virtual void OnApplicationQuit() {}

    // For the engine's own components that take no part in the life cycle (transforms).
    void SetHookless() noexcept { m_record.hookless = true; }

private:
    friend class GameObject;

    GameObject* m_gameObject = nullptr;
    detail::LifeRecord m_record;
};

}  // namespace Platform::Engine
