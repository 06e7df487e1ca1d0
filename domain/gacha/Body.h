#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Gacha {

// A gacha group's descriptive text.
struct Body final : ValueObject::OneValue<Body, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Gacha
