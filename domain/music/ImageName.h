#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Music {

// The name of a track's picture.
struct ImageName final : ValueObject::OneValue<ImageName, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Music
