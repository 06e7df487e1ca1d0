#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Transfer {

// The take-over password the player chose. A secret: never logged or shown.
struct Password final : ValueObject::OneValue<Password, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Transfer
