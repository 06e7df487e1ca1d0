#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Card {

// The description of a card's special effect in an event.
struct EffectDescript final : ValueObject::OneValue<EffectDescript, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Card
