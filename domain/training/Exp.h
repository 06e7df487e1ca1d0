#pragma once

#include <cstdint>

#include "domain/valueobject/WrappingArithmetic.h"

namespace VRDA::Domain::Training {

// Experience as the result screens show it; unchecked, so a difference may be 0 or negative.
struct Exp final : ValueObject::WrappingArithmetic::Counter<Exp> {
    using Counter::Counter;

    static const Exp& Min() {
        static const Exp min(0);
        return min;
    }
};

}  // namespace VRDA::Domain::Training
