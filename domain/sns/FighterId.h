#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Sns {

// A messenger correspondent: 100 to 120.
struct FighterId final : ValueObject::OneValue<FighterId, std::int32_t, ValueObject::IntLength<100, 120>> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Sns
