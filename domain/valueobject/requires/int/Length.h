#pragma once

#include <cstdint>

namespace VRDA::Domain::ValueObject::Requires::Int {

// An inclusive range of 32-bit values. A range whose min exceeds its max rejects every value.
struct Length {
    using ValueType = std::int32_t;

    constexpr Length(std::int32_t min, std::int32_t max) noexcept : m_min(min), m_max(max) {}

    constexpr std::int32_t Min() const noexcept { return m_min; }
    constexpr std::int32_t Max() const noexcept { return m_max; }
    constexpr bool Validate(std::int32_t value) const noexcept { return m_min <= value && value <= m_max; }

private:
    std::int32_t m_min;
    std::int32_t m_max;
};

}  // namespace VRDA::Domain::ValueObject::Requires::Int
