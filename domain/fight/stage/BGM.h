#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Fight::Stage {

// The music of a stage.
struct BGM final : ValueObject::OneValue<BGM, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Fight::Stage
