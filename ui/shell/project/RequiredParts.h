#pragma once

#include <string>

#include "platform/core/Exceptions.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Project::RequiredParts {

// The root and the manager asked for; a missing one is a broken set-up, not a failure to report.
template <class T>
T& Required(T* object, const char* what) {
    if (object == nullptr)
        throw Platform::InvalidOperationException(std::string("the scene root has no ") + what);
    return *object;
}

inline SceneRoot& Root() {
    return Required(SceneRoot::I(), "instance");
}

}  // namespace VRDA::UI::Project::RequiredParts
