#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Player {

// The family name the player gave the heroine.
struct HeroineLastName final : ValueObject::OneValue<HeroineLastName, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Player
