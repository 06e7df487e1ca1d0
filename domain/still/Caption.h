#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Still {

// The caption of a still.
struct Caption final : ValueObject::OneValue<Caption, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Still
