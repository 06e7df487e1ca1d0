#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Fight {

// The server's key of one played fight; sent back when the fight is finished.
struct FightHashKey final : ValueObject::OneValue<FightHashKey, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Fight
