#pragma once

#include <memory>

#include "platform/core/Exceptions.h"

namespace VRDA::UseCase {

// An object a repository answered that the use case goes on with. Repositories never answer an
// absent one on success; if one does, that is a broken invariant, which the use-case base turns
// into the unexpected failure instead of a crash.
template <class T>
const std::shared_ptr<T>& Required(const std::shared_ptr<T>& object) {
    if (!object) {
        throw ::Platform::NullReferenceException("a repository answered no object");
    }
    return object;
}

}  // namespace VRDA::UseCase
