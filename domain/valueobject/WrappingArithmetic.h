#pragma once

#include <cstdint>

// Sums and differences of the unchecked 64-bit counters (experience, friendship). They wrap at the
// 64-bit range as the server's arithmetic does, instead of overflowing into undefined behaviour.
namespace VRDA::Domain::ValueObject::WrappingArithmetic {

constexpr std::int64_t Add(std::int64_t left, std::int64_t right) noexcept {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(left) + static_cast<std::uint64_t>(right));
}

constexpr std::int64_t Subtract(std::int64_t left, std::int64_t right) noexcept {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(left) - static_cast<std::uint64_t>(right));
}

}  // namespace VRDA::Domain::ValueObject::WrappingArithmetic
