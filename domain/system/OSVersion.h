#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::System {

// The engine's description of the operating system and its version. Unchecked.
struct OSVersion final : ValueObject::OneValue<OSVersion, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::System
