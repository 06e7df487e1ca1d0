#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Card {

// The name of a card's special effect in an event.
struct EffectName final : ValueObject::OneValue<EffectName, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Card
