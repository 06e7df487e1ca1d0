#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Fight {

// The id of a fight.
struct FightId final : ValueObject::OneValue<FightId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Fight
