#pragma once

#include <cstdint>

namespace VRDA::Domain::ValueObject::Requires::Int {

// An inclusive range. No check that min <= max: such a range rejects every value.
struct Quantity {
    using ValueType = std::int32_t;

    constexpr Quantity(std::int32_t min, std::int32_t max) noexcept : m_min(min), m_max(max) {}

    constexpr std::int32_t Min() const noexcept { return m_min; }
    constexpr std::int32_t Max() const noexcept { return m_max; }
    constexpr bool Validate(std::int32_t value) const noexcept { return m_min <= value && value <= m_max; }

private:
    std::int32_t m_min;
    std::int32_t m_max;
};

}  // namespace VRDA::Domain::ValueObject::Requires::Int
