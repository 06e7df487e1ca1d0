#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"
#include "domain/valueobject/WrappingArithmetic.h"

namespace VRDA::Domain::PlayableFighter {

// Accumulated friendship points; nothing derives a level from them.
struct Friendship final : ValueObject::OneValue<Friendship, std::int64_t> {
    using OneValue::OneValue;

    friend constexpr Friendship operator+(Friendship left, Friendship right) noexcept {
        return Friendship(ValueObject::WrappingArithmetic::Add(left.Value(), right.Value()));
    }
};

}  // namespace VRDA::Domain::PlayableFighter
