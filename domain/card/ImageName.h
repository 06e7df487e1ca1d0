#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Card {

// A card picture's name (kept with the card's value types; nothing reads it).
struct ImageName final : ValueObject::OneValue<ImageName, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Card
