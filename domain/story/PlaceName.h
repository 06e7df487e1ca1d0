#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Story {

// Where a main-story chapter takes place.
struct PlaceName final : ValueObject::OneValue<PlaceName, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Story
