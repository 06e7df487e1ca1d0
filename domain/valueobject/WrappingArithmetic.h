#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

// Sums and differences of the unchecked 64-bit counters (experience, friendship). They wrap at the
// 64-bit range as the server's arithmetic does, instead of overflowing into undefined behaviour.
namespace VRDA::Domain::ValueObject::WrappingArithmetic {

constexpr std::int64_t Add(std::int64_t left, std::int64_t right) noexcept {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(left) + static_cast<std::uint64_t>(right));
}

constexpr std::int64_t Subtract(std::int64_t left, std::int64_t right) noexcept {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(left) - static_cast<std::uint64_t>(right));
}

// An unchecked 64-bit counter with wrapping + and -.
template <class Derived>
class Counter : public OneValue<Derived, std::int64_t> {
public:
    using OneValue<Derived, std::int64_t>::OneValue;

    friend constexpr Derived operator+(const Derived& left, const Derived& right) noexcept {
        return Derived(Add(left.Value(), right.Value()));
    }
    friend constexpr Derived operator-(const Derived& left, const Derived& right) noexcept {
        return Derived(Subtract(left.Value(), right.Value()));
    }
};

}  // namespace VRDA::Domain::ValueObject::WrappingArithmetic
