#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Event {

// The level of an intruder fight.
struct FightLevel final : ValueObject::OneValue<FightLevel, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Event
