#pragma once

#include "domain/valueobject/WrappingArithmetic.h"

namespace VRDA::Domain::PlayableFighter {

// A fighter's total experience. Unbounded: a difference may be negative.
struct Exp final : ValueObject::WrappingArithmetic::Counter<Exp> {
    using Counter::Counter;
};

}  // namespace VRDA::Domain::PlayableFighter
