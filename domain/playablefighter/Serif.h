#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::PlayableFighter {

// The text of a voice line.
struct Serif final : ValueObject::OneValue<Serif, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::PlayableFighter
