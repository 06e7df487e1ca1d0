#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Sns {

// A fighter's short name in the messenger.
struct Name final : ValueObject::OneValue<Name, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Sns
