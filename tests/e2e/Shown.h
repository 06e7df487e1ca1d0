#pragma once

#include "platform/engine/GameObject.h"

namespace VRDA::EndToEnd {

// The first component of type T whose object is active in the hierarchy, or null.
template <class T>
T* Shown() {
    for (T* found : Platform::Engine::GameObject::FindObjectsOfType<T>()) {
        if (found->GetGameObject().ActiveInHierarchy()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace VRDA::EndToEnd
