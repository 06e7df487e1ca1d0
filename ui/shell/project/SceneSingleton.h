#pragma once

#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace VRDA::UI::Utility {

// A component of which the process keeps one: the first one found among the loaded objects is
// the instance, and any later one removes its whole object (CheckInstance). T names itself with a
// static TYPE_NAME for the log line of a missing instance.
//
// The instance is held weakly, so once it is destroyed (a test's engine torn down) the next read
// searches again instead of answering a dangling pointer.
template <class T>
class SceneSingleton : public Platform::Engine::Component {
public:
    // The instance; null (and a log line) when no loaded object carries one.
    static T* Instance() {
        if (T* instance = Slot().Get()) {
            return instance;
        }
        T* found = nullptr;
        if (Platform::Engine::FrameLoop::Current() != nullptr) {
            found = Platform::Engine::GameObject::FindObjectOfType<T>();
        }
        Slot() = found;
        if (found == nullptr) {
            Platform::Log::Error(std::string(T::TYPE_NAME) + "is nothing");
        }
        return found;
    }
    static T* I() { return Instance(); }

    // Forgets the instance, so the next read searches the loaded objects again.
    static void ResetForTesting() { Slot().Reset(); }

protected:
    SceneSingleton() = default;

    // True when this is the instance; otherwise destroys the object that carries this component.
    bool CheckInstance() {
        if (static_cast<const Platform::Engine::Component*>(Instance()) == this) {
            return true;
        }
        Platform::Engine::Destroy(&GetGameObject());
        return false;
    }

private:
    static Platform::Engine::WeakRef<T>& Slot() {
        static Platform::Engine::WeakRef<T> instance;
        return instance;
    }
};

}  // namespace VRDA::UI::Utility
