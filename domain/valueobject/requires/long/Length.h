#pragma once

#include <cstdint>

namespace VRDA::Domain::ValueObject::Requires::Long {

// An inclusive range of 64-bit values. A range whose min exceeds its max rejects every value.
struct Length {
    using ValueType = std::int64_t;

    constexpr Length(std::int64_t min, std::int64_t max) noexcept : m_min(min), m_max(max) {}

    constexpr std::int64_t Min() const noexcept { return m_min; }
    constexpr std::int64_t Max() const noexcept { return m_max; }
    constexpr bool Validate(std::int64_t value) const noexcept { return m_min <= value && value <= m_max; }

private:
    std::int64_t m_min;
    std::int64_t m_max;
};

}  // namespace VRDA::Domain::ValueObject::Requires::Long
