#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Player {

// The given name the player gave the heroine.
struct HeroineFirstName final : ValueObject::OneValue<HeroineFirstName, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Player
