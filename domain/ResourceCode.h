#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain {

// The code under which an entity's pictures, voices and music are found in the resource master data.
struct ResourceCode final : ValueObject::OneValue<ResourceCode, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain
