#pragma once

#include <cstdint>

namespace VRDA::Domain::ValueObject::Requires::Int {

// Tells on which side of an inclusive range a value falls.
struct MinMax {
    using ValueType = std::int32_t;

    constexpr MinMax(std::int32_t min, std::int32_t max) noexcept : m_min(min), m_max(max) {}

    constexpr std::int32_t Min() const noexcept { return m_min; }
    constexpr std::int32_t Max() const noexcept { return m_max; }
    constexpr bool IsMin(std::int32_t value) const noexcept { return value < m_min; }
    constexpr bool IsMax(std::int32_t value) const noexcept { return value > m_max; }

private:
    std::int32_t m_min;
    std::int32_t m_max;
};

}  // namespace VRDA::Domain::ValueObject::Requires::Int
