#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"
#include "domain/valueobject/WrappingArithmetic.h"

namespace VRDA::Domain::Player {

// The player's total experience; unchecked.
struct Exp final : ValueObject::OneValue<Exp, std::int64_t> {
    using OneValue::OneValue;

    friend constexpr Exp operator+(Exp left, Exp right) noexcept {
        return Exp(ValueObject::WrappingArithmetic::Add(left.Value(), right.Value()));
    }
    friend constexpr Exp operator-(Exp left, Exp right) noexcept {
        return Exp(ValueObject::WrappingArithmetic::Subtract(left.Value(), right.Value()));
    }
};

}  // namespace VRDA::Domain::Player
