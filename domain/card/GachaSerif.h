#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Card {

// The line the fighter speaks when the card is drawn.
struct GachaSerif final : ValueObject::OneValue<GachaSerif, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Card
