#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Player {

// On how many days the player has logged in.
struct LoginDays final : ValueObject::OneValue<LoginDays, std::int32_t> {
    using OneValue::OneValue;

    static constexpr std::int32_t FristValue = 1;

    // The first day.
    static const LoginDays& First() {
        static const LoginDays first(FristValue);
        return first;
    }
};

}  // namespace VRDA::Domain::Player
