#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Fighter {

// A fighter's name, short or full.
struct Name final : ValueObject::OneValue<Name, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Fighter
