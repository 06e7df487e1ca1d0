#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::System {

// The device's model name as the engine reports it. Unchecked.
struct ModelName final : ValueObject::OneValue<ModelName, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::System
