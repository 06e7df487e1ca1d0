#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Music {

// A track's title.
struct Name final : ValueObject::OneValue<Name, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Music
