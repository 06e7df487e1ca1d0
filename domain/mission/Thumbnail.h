#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Mission {

// The name of a mission's thumbnail picture.
struct Thumbnail final : ValueObject::OneValue<Thumbnail, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Mission
