#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Mission {

// A reward's display name.
struct Name final : ValueObject::OneValue<Name, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Mission
