/*
 * Keeps the object tree: creating, moving, ordering, switching and finding objects, and attaching
 * their components. A parent owns its children, while the roots are held by the loop's life cycle,
 * so a move hands ownership from one list to another. Methods that can change whether an object is
 * active compare its state in the hierarchy before and after, and call the life cycle only when
 * that differs. Destroying only queues a request there.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/FrameLoop.h"

namespace Platform::Engine {

GameObject::GameObject(FrameLoop& loop, std::string name, bool rect)
    : m_loop(&loop), m_name(std::move(name)) {
    std::unique_ptr<Transform> transform;
    if (rect) {
        transform = std::make_unique<RectTransform>();
    } else {
        transform = std::make_unique<Transform>();
    }
    // The transform is linked by hand instead of through Attach, so no life cycle call is made for
    // it. It must stay component 0, the slot UseRectTransform replaces.
    transform->m_gameObject = this;
    m_transform = transform.get();
    m_components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return CreateObject(std::move(name), parent, false);
}

GameObject* GameObject::CreateUI(std::string name, GameObject* parent) {
    return CreateObject(std::move(name), parent, true);
}

GameObject* GameObject::CreateObject(std::string name, GameObject* parent, bool rect) {
    // A child joins its parent's loop; only a root needs a current one.
    FrameLoop& loop = parent ? *parent->m_loop : FrameLoop::Require();
    if (parent && parent->IsDestroyed()) {
        throw NullReferenceException("The parent object has been destroyed.");
    }
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<GameObject> object(new GameObject(loop, std::move(name), rect));
    GameObject* created = object.get();
    if (parent) {
        created->m_parent = parent;
        parent->m_children.push_back(std::move(object));
    } else {
        // During a build only the root is flagged: ActiveInHierarchy walks up to it and answers
        // false for the whole subtree, so Attach awakens nothing while the flag is set.
        if (loop.Scenes().building) {
            created->m_constructing = true;
            loop.Scenes().builtRoots.push_back(created);
        }
        loop.Life().AttachRoot(std::move(object), loop.ActiveSceneHandle());
    }
    return created;
}

bool GameObject::ActiveInHierarchy() const noexcept {
    for (const GameObject* object = this; object; object = object->m_parent) {
        if (!object->m_activeSelf || object->m_constructing) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active || IsDestroyed()) {
        return;
    }
    if (active) {
        m_activeSelf = true;
        // Asked after the flag is set, since the walk starts at this object. Under an inactive
        // parent only the flag changes.
        if (ActiveInHierarchy()) {
            m_loop->Life().ActivateSubtree(*this);
        }
    } else {
        // Must be read before the flag is cleared, or it would be false every time.
        const bool wasActive = ActiveInHierarchy();
        m_activeSelf = false;
        if (wasActive) {
            m_loop->Life().DeactivateSubtree(*this, false);
        }
    }
}

RectTransform* GameObject::GetRectTransform() const noexcept {
    return m_transform->m_isRect ? static_cast<RectTransform*>(m_transform) : nullptr;
}

RectTransform& GameObject::UseRectTransform() {
    if (RectTransform* existing = GetRectTransform()) {
        return *existing;
    }
    const Vector3 position = m_transform->LocalPosition();
    auto rect = std::make_unique<RectTransform>();
    rect->m_gameObject = this;
    rect->SetLocalRotation(m_transform->LocalRotation());
    rect->SetLocalScale(m_transform->LocalScale());
    RectTransform& installed = *rect;
    // This destroys the old transform, so its values have to be read before this line, and
    // references obtained earlier from GetTransform are invalid afterwards.
    m_components[0] = std::move(rect);
    m_transform = &installed;
    installed.SetLocalPosition(position);
    return installed;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == m_parent || IsDestroyed()) {
        return;
    }
    // IsChildOf also counts the object itself. A cycle would leave the subtree owning itself and
    // make the walks up to the root endless.
    if (parent && parent->IsChildOf(this)) {
        throw InvalidOperationException(
            "An object cannot become a child of itself or of one of its children.");
    }
    // World values, activity and scene all depend on the old ancestors, so they are taken before
    // the object is detached.
    const Vector3 position = m_transform->Position();
    const Quaternion rotation = m_transform->Rotation();
    const Vector3 scale = m_transform->LossyScale();
    const bool wasActive = ActiveInHierarchy();
    const int sceneHandle = Root().m_sceneHandle;

    std::unique_ptr<GameObject> owned = m_loop->Life().Detach(*this);
    if (!owned) {
        return;  // not in the tree (a template being built)
    }
    if (parent) {
        m_parent = parent;
        parent->m_children.push_back(std::move(owned));
    } else {
        m_loop->Life().AttachRoot(std::move(owned), sceneHandle);
    }

    if (worldPositionStays) {
        m_transform->SetPosition(position);
        m_transform->SetRotation(rotation);
        const Vector3 parentScale = parent ? parent->GetTransform().LossyScale() : Vector3::One();
        // The local scale is the wanted world scale over the parent's: 6 under a parent scale of 2
        // gives 3. On an axis where the parent's scale is 0 the local value stays as it was.
        auto divide = [](float value, float by, float fallback) { return by != 0 ? value / by : fallback; };
        const Vector3 local = m_transform->LocalScale();
        m_transform->SetLocalScale({divide(scale.x, parentScale.x, local.x),
                                    divide(scale.y, parentScale.y, local.y),
                                    divide(scale.z, parentScale.z, local.z)});
    }

    // A move between two active places, or two inactive ones, triggers neither call.
    const bool isActive = ActiveInHierarchy();
    if (wasActive && !isActive) {
        m_loop->Life().DeactivateSubtree(*this, false);
    } else if (!wasActive && isActive) {
        m_loop->Life().ActivateSubtree(*this);
    }
}

GameObject& GameObject::Root() noexcept {
    GameObject* object = this;
    while (object->m_parent) {
        object = object->m_parent;
    }
    return *object;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const noexcept {
    for (const GameObject* object = this; object; object = object->m_parent) {
        if (object == ancestor) {
            return true;
        }
    }
    return false;
}

GameObject* GameObject::GetChild(std::size_t index) const {
    if (index >= m_children.size()) {
        throw ArgumentOutOfRangeException("Child index " + std::to_string(index) + " is out of range.");
    }
    return m_children[index].get();
}

std::size_t GameObject::SiblingCount() const {
    return m_parent ? m_parent->m_children.size() : m_loop->Life().Roots().size();
}

int GameObject::SiblingIndex() const {
    // Roots share one list across scenes, so a root's index counts the roots of other scenes too.
    const auto& siblings = m_parent ? m_parent->m_children : m_loop->Life().Roots();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    // Also the answer for an object missing from the list; SetSiblingIndex checks the slot for
    // that reason.
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = m_parent ? m_parent->m_children : m_loop->Life().Roots();
    if (siblings.empty()) {
        return;
    }
    const auto current = static_cast<std::size_t>(SiblingIndex());
    // With four siblings, 9 becomes 3 and -2 becomes 0.
    const auto target = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size()) - 1));
    if (siblings[current].get() != this || current == target) {
        return;
    }
    // Ownership is taken out first, as erasing the slot would otherwise destroy the object. The
    // target is the index in the finished list: moving A to 2 in A, B, C, D leaves B, C, D, then
    // gives B, C, A, D.
    auto owned = std::move(siblings[current]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(current));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(target), std::move(owned));
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : m_children) {
        if (child->m_name == name) {
            return child.get();
        }
    }
    return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (current && !path.empty()) {
        const std::size_t slash = path.find('/');
        // Without a slash, substr takes the whole rest and the next line empties the path, ending
        // the loop. Each step takes the first child of that name, with no return to a later
        // namesake if the rest of the path fails.
        current = current->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path never leaves this object and answers null, like a missing name.
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
    std::string path = m_name;
    for (const GameObject* object = m_parent; object; object = object->m_parent) {
        path = object->m_name + "/" + path;
    }
    return path;
}

Scene GameObject::GetScene() const {
    const GameObject* root = this;
    while (root->m_parent) {
        root = root->m_parent;
    }
    // Only the root's handle counts; those of its descendants are not consulted.
    if (root->m_sceneHandle == Scene::KEPT_HANDLE) {
        return Scene(Scene::KEPT_NAME, Scene::KEPT_HANDLE);
    }
    if (root->m_sceneHandle != 0 && root->m_sceneHandle == m_loop->ActiveSceneHandle()) {
        return Scene(m_loop->Scenes().activeName, root->m_sceneHandle);
    }
    // A root outside both the kept and the active scene gets a default Scene.
    return Scene();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    if (IsDestroyed()) {
        throw NullReferenceException("The object has been destroyed.");
    }
    component->m_gameObject = this;
    Component& added = *component;
    // Listed and linked to its object before it awakens, so its hooks can already reach the object
    // and find the component there.
    m_components.push_back(std::move(component));
    if (ActiveInHierarchy()) {
        m_loop->Life().AwakenAndEnable(added);
    }
}

bool GameObject::VisitSubtree(bool includeInactive,
                              const std::function<bool(const GameObject&)>& visit) const {
    if (!includeInactive && !ActiveInHierarchy()) {
        return true;
    }
    if (!visit(*this)) {
        return false;
    }
    // Indexed with the size read anew each time, so a visitor that appends children does not
    // invalidate the loop.
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (!m_children[i]->VisitSubtree(includeInactive, visit)) {
            return false;
        }
    }
    return true;
}

bool GameObject::VisitAll(bool includeInactive, const std::function<bool(const GameObject&)>& visit) {
    FrameLoop& loop = FrameLoop::Require();
    for (std::size_t i = 0; i < loop.Life().Roots().size(); ++i) {
        if (!loop.Life().Roots()[i]->VisitSubtree(includeInactive, visit)) {
            return false;
        }
    }
    return true;
}

GameObject* GameObject::FindByName(std::string_view nameOrPath) {
    FrameLoop& loop = FrameLoop::Require();
    if (!nameOrPath.empty() && nameOrPath.front() == '/') {
        nameOrPath.remove_prefix(1);
    }
    const std::size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        const std::string_view rootName = nameOrPath.substr(0, slash);
        for (const auto& root : loop.Life().Roots()) {
            // Several roots may share a name, so a failed or inactive match moves on to the next
            // one.
            if (root->m_name == rootName && root->ActiveInHierarchy()) {
                GameObject* found = root->Find(nameOrPath.substr(slash + 1));
                if (found && found->ActiveInHierarchy()) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    VisitAll(false, [&](const GameObject& object) {
        if (object.m_name == nameOrPath) {
            found = const_cast<GameObject*>(&object);
            // Answering false stops the walk at the first match.
            return false;
        }
        return true;
    });
    return found;
}

void Destroy(GameObject* object) {
    if (object) {
        object->m_loop->Life().QueueDestroy(object, nullptr);
    }
}

void Destroy(Component* component) {
    if (!component) {
        return;
    }
    // Every object relies on its transform, which GetTransform dereferences unchecked.
    if (dynamic_cast<Transform*>(component)) {
        throw InvalidOperationException(
            "A transform cannot be destroyed on its own; destroy its object instead.");
    }
    component->GetGameObject().m_loop->Life().QueueDestroy(nullptr, component);
}

void Destroy(GameObject* object, double delaySeconds) {
    if (!object) {
        return;
    }
    if (delaySeconds <= 0) {
        Destroy(object);
        return;
    }
    FrameLoop& loop = *object->m_loop;
    // The due time is absolute on the scaled clock: 3 seconds asked for at 12 falls due at 15.
    loop.Life().QueueDestroy(object, loop.ScaledTime() + delaySeconds);
}

void DontDestroyOnLoad(GameObject* object) {
    if (object) {
        // Set on the root because GetScene reads it there. SetParent carries the handle along when
        // a descendant later becomes a root, so that one stays kept too.
        object->Root().m_sceneHandle = Scene::KEPT_HANDLE;
    }
}

}  // namespace Platform::Engine
