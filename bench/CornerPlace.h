#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"

namespace Bench {

// A UI object of w by h under parent, its lower left corner at (x, y) from the parent's.
inline Platform::Engine::GameObject* PlaceAt(const std::string& name, Platform::Engine::GameObject* parent,
                                             float x, float y, float w, float h) {
    Platform::Engine::GameObject* object = Platform::Engine::GameObject::CreateUI(name, parent);
    Platform::Engine::RectTransform& rect = *object->GetRectTransform();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({x, y});
    rect.SetSizeDelta({w, h});
    return object;
}

}  // namespace Bench
