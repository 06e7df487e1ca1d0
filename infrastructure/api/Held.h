#pragma once

#include <memory>
#include <string>

#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Api {

// An object a use case answered that a conversion reads. A success never carries an absent one;
// if one does, the conversion throws InvalidOperationException naming what was missing, which
// faults the operation's task.
template <class T>
const T& Held(const std::shared_ptr<const T>& value, const char* what) {
    if (!value) {
        throw Platform::InvalidOperationException(std::string("the use case answered no ") + what);
    }
    return *value;
}

}  // namespace VRDA::Infrastructure::Api
