#pragma once

#include <cstdint>

#include "domain/fight/Arithmetic.h"
#include "domain/fighter/HP.h"

// What hit points do besides holding their checked value.
namespace VRDA::Domain::Fighter {

// HP 0.
inline HP HPMin() {
    return HP(0.0F);
}

// The hit points as a whole number: the nearest int, halves to the even neighbour; beyond the
// int range an overflow error.
inline std::int32_t IntValue(const HP& hp) {
    return Fight::Arithmetic::RoundHalfEvenToInt(hp.Value());
}

inline bool IsKnockedOut(const HP& hp) noexcept {
    return hp.Value() <= 0.0F;
}
inline bool IsAlive(const HP& hp) noexcept {
    return hp.Value() > 0.0F;
}

// Sums and quotients are hit points again, so they pass the same range check: a sum past the
// largest float, or a positive value divided by 0, raises the value-type error.
inline HP operator+(const HP& left, const HP& right) {
    return HP(left.Value() + right.Value());
}
inline HP operator/(const HP& left, const HP& right) {
    return HP(left.Value() / right.Value());
}

}  // namespace VRDA::Domain::Fighter
