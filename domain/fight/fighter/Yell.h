#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Fight::Fighter {

// The yell gauge of a player fighter, which the player fills by cheering during playback.
// Stored as given.
struct Yell final : ValueObject::OneValue<Yell, std::int32_t> {
    static constexpr std::int32_t MinValue = 0;
    static constexpr std::int32_t MaxValue = 100;

    using OneValue::OneValue;

    static constexpr Yell Min() { return Yell(MinValue); }
    static constexpr Yell Max() { return Yell(MaxValue); }
};

}  // namespace VRDA::Domain::Fight::Fighter
