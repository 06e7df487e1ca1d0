#pragma once

namespace VRDA::Domain::ValueObject::Requires::Float {

// An inclusive range of 32-bit floats. NaN fails both comparisons, so it is always rejected;
// a range whose min exceeds its max rejects every value.
struct Length {
    using ValueType = float;

    constexpr Length(float min, float max) noexcept : m_min(min), m_max(max) {}

    constexpr float Min() const noexcept { return m_min; }
    constexpr float Max() const noexcept { return m_max; }
    constexpr bool Validate(float value) const noexcept { return value >= m_min && value <= m_max; }

private:
    float m_min;
    float m_max;
};

}  // namespace VRDA::Domain::ValueObject::Requires::Float
