#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Card {

// A card thumbnail's name (kept with the card's value types; nothing reads it).
struct ThumbnailImageName final : ValueObject::OneValue<ThumbnailImageName, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Card
