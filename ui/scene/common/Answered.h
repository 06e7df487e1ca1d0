#pragma once

#include <string>

#include "platform/core/Log.h"

namespace VRDA::UI::Scene::Common {

// A success that carries its record. A success without one is taken as a failure here, logged,
// rather than read through: the screens read every record they are answered.
template <class R>
bool Answered(const R& response, const char* what) {
    if (!response.IsSuccess()) {
        return false;
    }
    if (response.Data() == nullptr) {
        Platform::Log::Error(std::string("a successful reply brought no ") + what);
        return false;
    }
    return true;
}

}  // namespace VRDA::UI::Scene::Common
