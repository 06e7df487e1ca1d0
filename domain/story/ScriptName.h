#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Story {

// The name of a novel script.
struct ScriptName final : ValueObject::OneValue<ScriptName, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Story
