#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Fighter {

// The id of a master fighter.
struct FighterId final : ValueObject::OneValue<FighterId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Fighter
