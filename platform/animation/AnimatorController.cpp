/*
 * Keeps a table of animator data by name for the whole process, guarded by one mutex. Register
 * moves the data in, and Find hands out a bare pointer that callers go on using after the lock is
 * released. That works because an entry is never replaced or changed here, only erased.
 */
#include "platform/animation/AnimatorController.h"

#include <memory>
#include <mutex>

#include "platform/core/Exceptions.h"

namespace Platform::Animation {

namespace {
struct Registry {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<AnimatorControllerData>, std::less<>> controllers;
};
Registry& State() {
    // Built on the first call, so code that runs during static initialisation can already
    // register.
    static Registry registry;
    return registry;
}
}  // namespace

const AnimatorStateData* AnimatorControllerData::Find(std::string_view name) const {
    for (const auto& state : states) {
        if (state.name == name)
            return &state;
    }
    return nullptr;
}

void AnimatorControllers::Register(std::string name, AnimatorControllerData data) {
    if (data.states.empty()) {
        throw ArgumentException("An animator needs at least one state: " + name);
    }
    Registry& registry = State();
    std::lock_guard lock(registry.mutex);
    if (registry.controllers.contains(name)) {
        throw ArgumentException("An animator of that name is registered already: " + name);
    }
    registry.controllers.emplace(std::move(name), std::make_unique<AnimatorControllerData>(std::move(data)));
}

const AnimatorControllerData* AnimatorControllers::Find(std::string_view name) {
    Registry& registry = State();
    std::lock_guard lock(registry.mutex);
    const auto found = registry.controllers.find(name);
    return found == registry.controllers.end() ? nullptr : found->second.get();
}

void AnimatorControllers::UnregisterForTesting(std::string_view name) {
    Registry& registry = State();
    std::lock_guard lock(registry.mutex);
    // The erase frees the data, so no animator may still hold a pointer that Find gave for this
    // name.
    if (const auto found = registry.controllers.find(name); found != registry.controllers.end()) {
        registry.controllers.erase(found);
    }
}

}  // namespace Platform::Animation
