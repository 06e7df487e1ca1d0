/*
 * Keeps named builders in the frame loop's registry and turns one into an object tree on request.
 * Instantiate runs the builder on a detached root, passes ownership to the parent or the active
 * scene, and only then lets the loop finish construction. The registry belongs to the loop that
 * FrameLoop::Require() returns; nothing is stored here.
 */
#include "platform/engine/Templates.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"

namespace Platform::Engine {

void Templates::Register(std::string name, TemplateBuilder builder) {
    // An empty builder is refused at registration, so Instantiate can call what it finds without a
    // check.
    if (!builder) {
        throw ArgumentNullException("builder");
    }
    auto& builders = FrameLoop::Require().TemplateBuilders().builders;
    if (builders.contains(name)) {
        throw ArgumentException("A template named '" + name + "' is already registered.");
    }
    builders.emplace(std::move(name), std::move(builder));
}

bool Templates::Contains(std::string_view name) {
    const auto& builders = FrameLoop::Require().TemplateBuilders().builders;
    return builders.find(name) != builders.end();
}

std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : FrameLoop::Require().TemplateBuilders().builders) {
        names.push_back(name);
    }
    return names;
}

GameObject* Templates::Instantiate(std::string_view name, GameObject* parent, bool keepWorldPosition) {
    FrameLoop& loop = FrameLoop::Require();
    const auto found = loop.TemplateBuilders().builders.find(name);
    if (found == loop.TemplateBuilders().builders.end()) {
        throw KeyNotFoundException("No template is registered as '" + std::string(name) + "'.");
    }
    if (parent && parent->IsDestroyed()) {
        throw NullReferenceException("The parent object has been destroyed.");
    }
    // The copy keeps the callable alive while it runs, whatever the builder does to the registry.
    const TemplateBuilder builder = found->second;

    // Built detached and under construction, so that nothing awakens before the tree is whole.
    std::unique_ptr<GameObject> owned(new GameObject(loop, std::string(name) + "(Clone)", false));
    GameObject& root = *owned;
    root.m_constructing = true;
    builder(root);

    if (parent) {
        // While the root has no parent its local values are also its world values, so they are
        // read before it is attached.
        const Transform& built = root.GetTransform();
        const Vector3 position = built.LocalPosition();
        const Quaternion rotation = built.LocalRotation();
        const Vector3 scale = built.LocalScale();
        root.m_parent = parent;
        // Only the owning pointer moves; root still refers to the same object.
        parent->m_children.push_back(std::move(owned));
        if (keepWorldPosition) {
            Transform& placed = root.GetTransform();
            placed.SetPosition(position);
            placed.SetRotation(rotation);
            // A built scale of 2 under a parent at 4 is stored as 0.5, which multiplies back to 2.
            // An axis where the parent is 0 keeps the built value instead of dividing by zero.
            const Vector3 parentScale = parent->GetTransform().LossyScale();
            placed.SetLocalScale({parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                                  parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                                  parentScale.z != 0 ? scale.z / parentScale.z : scale.z});
        }
    } else {
        loop.Life().AttachRoot(std::move(owned), loop.ActiveSceneHandle());
    }
    loop.Life().FinishConstruction(root);
    return &root;
}

}  // namespace Platform::Engine
