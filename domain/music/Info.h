#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Music {

// A track's description.
struct Info final : ValueObject::OneValue<Info, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Music
