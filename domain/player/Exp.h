#pragma once

#include "domain/valueobject/WrappingArithmetic.h"

namespace VRDA::Domain::Player {

// The player's total experience; unchecked.
struct Exp final : ValueObject::WrappingArithmetic::Counter<Exp> {
    using Counter::Counter;
};

}  // namespace VRDA::Domain::Player
