/*
 * Keeps the tree of game objects and moves their components through awake, enabled, started,
 * updating and destroyed states. Flags in each component's LifeRecord tell how far it has come and
 * where it sits in the update lists. Activation calls Awake and OnEnable and queues a first Start;
 * RunStarts then puts the component into the lists that RunUpdates and RunLateUpdates walk. The
 * queues and lists hold plain pointers, so Forget has to clear them before a component is freed.
 * Hooks may change the tree while these loops run, which is why flags are set before a hook is
 * called and tested again after it.
 */
#include "platform/engine/LifeCycle.h"

#include <algorithm>
#include <functional>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineRunner.h"

namespace Platform::Engine {

// Both arguments are kept as references, so they must outlive this object.
LifeCycle::LifeCycle(RoutineRunner& routines, detail::SceneRegistry& scenes)
    : m_routines(routines), m_scenes(scenes) {}

// Defaulted here because destroying the roots needs the full GameObject type, which the header
// only forward-declares.
LifeCycle::~LifeCycle() = default;

// An exception ends here and changes no flag: a component whose OnEnable throws stays live and
// still gets its Start and updates.
void LifeCycle::CallHook(Component& component, detail::Hook hook) {
    try {
        component.Invoke(hook, {});
    } catch (...) {
        ReportHookFailure(component, hook);
    }
}

// As with the engine's hooks, a failing hook is reported and the frame goes on.
void LifeCycle::ReportHookFailure(Component& component, detail::Hook hook) {
    Log::Error(std::string("exception in ") + detail::HookName(hook) + " of '" +
               component.GetGameObject().Path() + "': " + DescribeException(std::current_exception()));
}

// ---- the tree ------------------------------------------------------------------------------

void LifeCycle::AttachRoot(std::unique_ptr<GameObject> object, int sceneHandle) {
    object->m_parent = nullptr;
    object->m_sceneHandle = sceneHandle;
    // Appending makes the object last in tree order, so among roots of equal sorting order it is
    // drawn last.
    m_roots.push_back(std::move(object));
}

// Ownership passes to the caller; dropping the result destroys the object with its subtree. The
// scene handle is left as it was.
std::unique_ptr<GameObject> LifeCycle::Detach(GameObject& object) {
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

void LifeCycle::FinishConstruction(GameObject& root) {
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

// Takes plain pointers, so the roots must all be alive on entry. The flags of all roots are
// cleared before the first hook runs; an Awake in the first root thus finds the later ones already
// marked whole. Weak references are needed from there on, since that Awake may destroy a root
// still waiting its turn.
void LifeCycle::FinishScene(std::vector<GameObject*> built) {
    std::vector<WeakRef<GameObject>> roots;
    for (GameObject* root : built) {
        root->m_constructing = false;
        roots.emplace_back(root);
    }
    for (auto& root : roots) {
        GameObject* alive = root.Get();
        if (alive && alive->ActiveInHierarchy()) {
            ActivateSubtree(*alive);
        }
    }
}

// ---- activation ----------------------------------------------------------------------------

void LifeCycle::ActivateSubtree(GameObject& object) {
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        // An earlier hook may have switched the object off; the rest then waits for the next
        // activation.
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

// Unless destroying is set, the object must already be inactive when this is called, or the first
// check returns at once. When destroying, the object is still active, so that check is skipped.
void LifeCycle::DeactivateSubtree(GameObject& object, bool destroying) {
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        if (!destroying && object.ActiveInHierarchy()) {
            return;  // activated again by a hook meanwhile
        }
        Component& component = *object.m_components[i];
        if (Record(component).hookless) {
            continue;
        }
        m_routines.StopAll(component);
        if (Record(component).live) {
            Disable(component);
        }
    }
    for (std::size_t i = 0; i < object.m_children.size(); ++i) {
        GameObject& child = *object.m_children[i];
        // A child that was itself switched off has already been through this and needs no second
        // OnDisable.
        if (child.m_activeSelf) {
            DeactivateSubtree(child, destroying);
        }
    }
}

void LifeCycle::AwakenAndEnable(Component& component) {
    detail::LifeRecord& record = Record(component);
    if (record.hookless) {
        return;
    }
    if (!record.awoken) {
        // Set before the call, so that an Awake which switches its own object off and on does not
        // run a second time.
        record.awoken = true;
        CallHook(component, detail::Hook::Awake);
    }
    // Tested after Awake, which may have disabled the component, deactivated its object, or
    // already enabled it through a nested call.
    if (component.Enabled() && !record.live && component.GetGameObject().ActiveInHierarchy()) {
        Enable(component);
    }
}

// The component must not be live yet. If OnEnable switches it off and on again, the nested call
// has already queued or listed it; startQueued and the slot check in Add keep the outer call from
// doing so twice.
void LifeCycle::Enable(Component& component) {
    detail::LifeRecord& record = Record(component);
    record.live = true;
    CallHook(component, detail::Hook::OnEnable);
    if (!record.live) {
        return;  // switched off again inside OnEnable
    }
    if (!record.started) {
        if (!record.startQueued) {
            record.startQueued = true;
            m_startQueue.push_back(&component);
        }
    } else {
        AddToUpdateLists(component);
    }
}

// Leaves a queued Start in place: RunStarts drops it if the component is still off by then, and a
// component enabled again before that keeps its place in the queue.
void LifeCycle::Disable(Component& component) {
    Record(component).live = false;
    RemoveFromUpdateLists(component);
    CallHook(component, detail::Hook::OnDisable);
}

void LifeCycle::Add(UpdateList& list, Component& component) {
    detail::LifeRecord& record = Record(component);
    // A slot of -1 means not in the list, so a second Add does nothing. A component that was
    // removed and comes back goes to the end, not to its old place.
    if (!Absent(list, record) && record.*list.slot < 0) {
        record.*list.slot = static_cast<std::int32_t>(list.components.size());
        list.components.push_back(&component);
    }
}

// Leaves a null instead of erasing, so that a pass under way keeps its index and the other slots
// stay right. Removing B from [A, B, C] gives [A, null, C] with C still at slot 2; Run closes the
// gap after its pass.
void LifeCycle::Remove(UpdateList& list, Component& component) {
    detail::LifeRecord& record = Record(component);
    if (record.*list.slot >= 0) {
        list.components[static_cast<std::size_t>(record.*list.slot)] = nullptr;
        record.*list.slot = -1;
        ++list.holes;
    }
}

void LifeCycle::DropIfAbsent(UpdateList& list, Component& component) {
    const detail::LifeRecord& record = Record(component);
    if (Absent(list, record) && record.*list.slot >= 0) {
        Remove(list, component);
    }
}

void LifeCycle::AddToUpdateLists(Component& component) {
    Add(m_updates, component);
    Add(m_lateUpdates, component);
}

void LifeCycle::RemoveFromUpdateLists(Component& component) {
    Remove(m_updates, component);
    Remove(m_lateUpdates, component);
}

// Calls no hook; it only removes the traces of a component about to be freed. The Start entry may
// be in either vector, because RunStarts swaps them before it walks one.
void LifeCycle::Forget(Component& component) {
    m_routines.StopAll(component);
    detail::LifeRecord& record = Record(component);
    record.live = false;
    RemoveFromUpdateLists(component);
    if (record.startQueued) {
        record.startQueued = false;
        std::erase(m_startQueue, &component);
        std::erase(m_startScratch, &component);
    }
}

// ---- destruction ---------------------------------------------------------------------------

void LifeCycle::QueueDestroy(GameObject* object, Component* component) {
    // With both pointers null nothing is queued; ProcessDestroys relies on this when a delayed
    // target is already gone.
    if (object) {
        if (object->m_destroyQueued || object->IsDestroyed()) {
            return;
        }
        object->m_destroyQueued = true;
        // The shared life record outlives the object, so ProcessDestroys can tell that the target
        // died earlier without touching it.
        m_destroyQueue.push_back({object, nullptr, object->Life()});
    } else if (component) {
        detail::LifeRecord& record = Record(*component);
        if (record.destroyQueued || component->IsDestroyed()) {
            return;
        }
        record.destroyQueued = true;
        m_destroyQueue.push_back({nullptr, component, component->Life()});
    }
}

// Repeated requests are all kept here; once due, the m_destroyQueued flag reduces them to one.
void LifeCycle::QueueDestroy(GameObject* object, double dueScaledTime) {
    m_delayedDestroys.push_back({WeakRef<GameObject>(object), dueScaledTime});
}

// The order matters: OnDisable runs over the active part while the tree is whole, then OnDestroy,
// then the plain pointers are dropped, and last the object leaves the tree and is freed.
void LifeCycle::DestroyNow(GameObject& object) {
    if (object.IsDestroyed()) {
        return;
    }
    object.m_destroyQueued = true;
    if (object.ActiveInHierarchy()) {
        DeactivateSubtree(object, true);
    }
    RunDestroyHooks(object);
    // Comes after the hooks, since an OnDestroy may have started a routine or enabled a component
    // again.
    object.VisitSubtree(true, [this](const GameObject& each) {
        for (const auto& component : each.m_components) {
            Forget(*component);
        }
        return true;
    });
    std::unique_ptr<GameObject> owned = Detach(object);
    owned.reset();
}

// Unlike DeactivateSubtree this also enters inactive children, whose components may have awoken
// earlier. A component that never awoke gets no OnDestroy.
void LifeCycle::RunDestroyHooks(GameObject& object) {
    for (std::size_t i = 0; i < object.m_components.size(); ++i) {
        Component& component = *object.m_components[i];
        detail::LifeRecord& record = Record(component);
        if (record.awoken && !record.hookless) {
            record.awoken = false;
            CallHook(component, detail::Hook::OnDestroy);
        }
    }
    for (std::size_t i = 0; i < object.m_children.size(); ++i) {
        RunDestroyHooks(*object.m_children[i]);
    }
}

void LifeCycle::DestroyNow(Component& component) {
    if (component.IsDestroyed()) {
        return;
    }
    GameObject& object = component.GetGameObject();
    detail::LifeRecord& record = Record(component);
    m_routines.StopAll(component);
    if (record.live) {
        Disable(component);
    }
    if (record.awoken) {
        record.awoken = false;
        CallHook(component, detail::Hook::OnDestroy);
    }
    Forget(component);
    auto& components = object.m_components;
    auto found = std::find_if(components.begin(), components.end(),
                              [&](const auto& each) { return each.get() == &component; });
    if (found != components.end()) {
        // Taken out before the erase, so the component's destructor runs when the vector is
        // already in order.
        std::unique_ptr<Component> owned = std::move(*found);
        components.erase(found);
    }
}

void LifeCycle::DestroyLoadedScenes() {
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

// Works from one snapshot of the roots. A root that a hook creates meanwhile is not in it and
// needs another call, which the answer lets the caller decide on.
bool LifeCycle::DestroyAll() {
    bool any = false;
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
    return any;
}

void LifeCycle::Clear() {
    m_startQueue.clear();
    m_updates.components.clear();
    m_lateUpdates.components.clear();
}

// ---- phases --------------------------------------------------------------------------------

void LifeCycle::RunStarts() {
    // Components enabled by a Start go into the other vector and wait for the next call.
    m_startScratch.swap(m_startQueue);
    for (std::size_t i = 0; i < m_startScratch.size(); ++i) {
        Component& component = *m_startScratch[i];
        detail::LifeRecord& record = Record(component);
        if (!record.startQueued) {
            continue;
        }
        record.startQueued = false;
        // A component disabled since it was queued is skipped with started still false, so
        // enabling it again queues it anew.
        if (!record.live || record.started) {
            continue;
        }
        record.started = true;
        CallHook(component, detail::Hook::Start);
        // Start may have disabled its own component, which must then stay out of the lists.
        if (record.live) {
            AddToUpdateLists(component);
        }
    }
    m_startScratch.clear();
}

void LifeCycle::RunUpdates() {
    Run<detail::Hook::Update>(m_updates);
}

void LifeCycle::RunLateUpdates() {
    Run<detail::Hook::LateUpdate>(m_lateUpdates);
}

template <detail::Hook Kind>
void LifeCycle::Run(UpdateList& list) {
    // The pass is bound by its branches more than by memory: a call and its return per
    // component, and nothing taken besides. The base hook says so when it runs, and only then is
    // the component's record read, so that it leaves the list for good.
    const std::size_t count = list.components.size();
    m_absentHookRan = false;
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list.components[i];
        if (component == nullptr) [[unlikely]] {
            continue;
        }
        try {
            if constexpr (Kind == detail::Hook::Update) {
                component->InvokeUpdate({});
            } else {
                component->InvokeLateUpdate({});
            }
        } catch (...) {
            ReportHookFailure(*component, Kind);
        }
        if (m_absentHookRan) [[unlikely]] {
            m_absentHookRan = false;
            DropIfAbsent(list, *component);
        }
    }
    // Closes the gaps in place and keeps the order. [A, null, C] becomes [A, C], and C's slot goes
    // from 2 to 1; without the new slot a later Remove would clear the wrong entry.
    if (list.holes > 0) {
        std::size_t kept = 0;
        for (Component* component : list.components) {
            if (component) {
                Record(*component).*list.slot = static_cast<std::int32_t>(kept);
                list.components[kept++] = component;
            }
        }
        list.components.resize(kept);
        list.holes = 0;
    }
}

void LifeCycle::ProcessDestroys(double scaledTime) {
    if (!m_delayedDestroys.empty()) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_delayedDestroys.size(); ++i) {
            DelayedDestroy& item = m_delayedDestroys[i];
            // The tolerance lets a target due a hair after this frame's time go now instead of a
            // frame later. With due times 1, 5 and 2 at time 2, the first and last are queued, the
            // 5 moves to index 0 and the tail is erased.
            if (item.dueScaledTime <= scaledTime + FRAME_TIME_TOLERANCE) {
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
        // A copy, because hooks run by DestroyNow may grow the queue and move its entries.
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

// Only calls hooks and destroys nothing itself. The components are collected first because a hook
// may change the tree; one destroyed by an earlier hook is skipped.
void LifeCycle::Quit() {
    std::vector<WeakRef<Component>> components;
    for (const auto& root : m_roots) {
        root->VisitSubtree(true, [&](const GameObject& object) {
            for (const auto& component : object.m_components) {
                const detail::LifeRecord& record = Record(*component);
                if (record.awoken && !record.hookless) {
                    components.emplace_back(component.get());
                }
            }
            return true;
        });
    }
    for (auto& component : components) {
        if (Component* alive = component.Get()) {
            CallHook(*alive, detail::Hook::OnApplicationQuit);
        }
    }
}

// ---- queries -------------------------------------------------------------------------------

std::vector<GameObject*> LifeCycle::DrawOrder() const {
    struct Item {
        GameObject* object;
        int order;
    };
    std::vector<Item> items;
    std::function<void(GameObject&, int)> visit = [&](GameObject& object, int inherited) {
        if (!object.m_activeSelf || object.m_constructing) {
            return;
        }
        // An object without a sorting order takes its parent's, and a root without one takes 0.
        // Let root A hold B with order 5, B hold C, and D be a second root: the items are A0, B5,
        // C5, D0, and sorting gives A, D, B, C.
        const int order = object.m_sortingOrder.value_or(inherited);
        items.push_back({&object, order});
        for (const auto& child : object.m_children) {
            visit(*child, order);
        }
    };
    for (const auto& root : m_roots) {
        visit(*root, 0);
    }
    // The sort must be stable: objects of equal order keep their tree order, parents before
    // children.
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
