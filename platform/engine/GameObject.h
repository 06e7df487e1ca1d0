#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace Platform::Engine {

class FrameLoop;
class GameObject;

void Destroy(GameObject* object);
void Destroy(Component* component);
void Destroy(GameObject* object, double delaySeconds);
void DontDestroyOnLoad(GameObject* object);

// A node of the object tree: a name, an active flag, an ordered list of children, a transform
// and components. The frame loop owns every object; Destroy() removes one at the end of the frame.
class GameObject final : public Object {
public:
    // A new active object with a plain transform, at the root of the active scene or as the last
    // child of parent. Its components awaken as they are added.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // The same with a RectTransform.
    static GameObject* CreateUI(std::string name, GameObject* parent = nullptr);

    ~GameObject() override;

    const std::string& Name() const noexcept { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    bool ActiveSelf() const noexcept { return m_activeSelf; }
    // Active itself and every parent active (and not inside a template still being built).
    bool ActiveInHierarchy() const noexcept;
    void SetActive(bool active);

    Transform& GetTransform() const { return *m_transform; }
    RectTransform* GetRectTransform() const noexcept;
    // Puts a RectTransform in place of a plain transform, keeping the local values.
    RectTransform& UseRectTransform();

    GameObject* Parent() const noexcept { return m_parent; }
    // Moves the object under parent (null: to the root of its scene) as the last child. With
    // worldPositionStays the world position, rotation and scale are kept, otherwise the local ones.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    GameObject& Root() noexcept;
    // True when ancestor is this object or one of its parents.
    bool IsChildOf(const GameObject* ancestor) const noexcept;

    std::size_t ChildCount() const noexcept { return m_children.size(); }
    GameObject* GetChild(std::size_t index) const;
    int SiblingIndex() const;
    // Moves the object to index among its siblings (clamped to the list).
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }

    // The first direct child of that name, active or not.
    GameObject* FindChild(std::string_view name) const;
    // A descendant by a path of names relative to this object, "Panel/Buttons/Ok".
    GameObject* Find(std::string_view path) const;
    // Names from the root down, joined by "/".
    std::string Path() const;

    // Objects with a sorting order are drawn (and hit) above those with a lower one; it applies
    // to the whole subtree unless a descendant sets its own. Without one an object inherits.
    std::optional<int> SortingOrder() const noexcept { return m_sortingOrder; }
    void SetSortingOrder(std::optional<int> order) noexcept { m_sortingOrder = order; }

    Scene GetScene() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one transform");
        std::unique_ptr<T> component;
        if constexpr (sizeof(T) <= detail::kLargestSlot && alignof(T) <= detail::kSlotAlignment) {
            // One pool a class: the update pass over one class's components reads them in order.
            void* slot = detail::TakeSlot(detail::SlotPoolOf<T>());
            try {
                component.reset(new (slot) T(std::forward<Args>(args)...));
            } catch (...) {
                detail::ReturnSlot(slot);
                throw;
            }
        } else {
            component = std::make_unique<T>(std::forward<Args>(args)...);
        }
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    std::size_t ComponentCount() const noexcept { return m_components.size(); }
    Component& ComponentAt(std::size_t index) const { return *m_components.at(index); }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectComponents(found);
        return found;
    }
    // This object's first, then its descendants' depth first; objects inactive in the hierarchy
    // are passed over unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitSubtree(includeInactive, [&](const GameObject& object) {
            object.CollectComponents(found);
            return true;
        });
        return found;
    }
    // This object's first, then its parents'.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* object = this; object; object = object->m_parent) {
            if (includeInactive || object->ActiveInHierarchy()) {
                if (T* found = object->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    // The first active object of that name anywhere ("A/B" names a path from a root).
    static GameObject* FindByName(std::string_view nameOrPath);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        VisitAll(includeInactive, [&](const GameObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        VisitAll(includeInactive, [&](const GameObject& object) {
            object.CollectComponents(found);
            return true;
        });
        return found;
    }

    // Walks the subtree depth first (this object first) until visit answers false; answers false
    // when it was stopped. Subtrees inactive in the hierarchy are skipped unless includeInactive.
    bool VisitSubtree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    // The same over every root of every loaded scene, in drawing order of the roots.
    static bool VisitAll(bool includeInactive, const std::function<bool(const GameObject&)>& visit);

private:
    friend class LifeCycle;
    friend class Component;
    friend class Templates;
    friend class Scene;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend void Destroy(GameObject*, double);
    friend void DontDestroyOnLoad(GameObject*);

    GameObject(FrameLoop& loop, std::string name, bool rect);
    static GameObject* CreateObject(std::string name, GameObject* parent, bool rect);

    void Attach(std::unique_ptr<Component> component);
    std::size_t SiblingCount() const;
    template <class T>
    void CollectComponents(std::vector<T*>& out) const {
        for (const auto& component : m_components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                out.push_back(match);
            }
        }
    }

    FrameLoop* m_loop;
    std::string m_name;
    bool m_activeSelf = true;
    bool m_constructing = false;
    bool m_destroyQueued = false;
    int m_sceneHandle = 0;
    std::optional<int> m_sortingOrder;
    GameObject* m_parent = nullptr;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

// Removes the object (with its children) or the component at the end of the frame: OnDisable
// and OnDestroy run then, routines stop, and weak handles answer destroyed. Null is ignored.
void Destroy(GameObject* object);
void Destroy(Component* component);
// The same once delaySeconds of scaled game time have passed.
void Destroy(GameObject* object, double delaySeconds);
// Keeps the object's whole tree (from its root) across scene loads.
void DontDestroyOnLoad(GameObject* object);

template <class T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return m_gameObject->GetComponentInParent<T>();
}

}  // namespace Platform::Engine
