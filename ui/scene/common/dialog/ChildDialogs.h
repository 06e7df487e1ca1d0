#pragma once

#include <string>
#include <string_view>

#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"

namespace VRDA::UI::Project {
class SceneRoot;
}

namespace VRDA::UI::Scene::Common::Dialog {

// A dialog of the menus made from its template as a child of parent, at local scale (1, 1, 1), so
// that it goes at the latest together with parent. Throws InvalidOperationException (and keeps
// nothing) when the template's root carries no T.
template <class T>
T& InstantiateChildDialog(std::string_view dialogTemplate, Platform::Engine::GameObject& parent) {
    Platform::Engine::GameObject* object = Platform::Engine::Templates::Instantiate(dialogTemplate, &parent);
    object->GetTransform().SetLocalScale({1, 1, 1});
    T* dialog = object->GetComponent<T>();
    if (dialog == nullptr) {
        Platform::Engine::Destroy(object);
        throw Platform::InvalidOperationException("The template " + std::string(dialogTemplate) +
                                                  " is not a dialog of the asked kind.");
    }
    return *dialog;
}

// The scene root the menus' dialogs work through; throws NullReferenceException without one.
Project::SceneRoot& MenuRoot();
// Plays the common tap sound, when there is a sound manager.
void PlayTapSound();
// The loading animation, with the touch mask when withMask: a dialog waiting for the server shows
// both and takes them down again itself.
void SetBusy(bool busy, bool withMask = true);

}  // namespace VRDA::UI::Scene::Common::Dialog
