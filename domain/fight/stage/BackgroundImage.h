#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Fight::Stage {

// The background picture of a stage.
struct BackgroundImage final : ValueObject::OneValue<BackgroundImage, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Fight::Stage
