#pragma once

namespace VRDA::Domain::ValueObject::Requires::detail {

// The validators Length and Quantity of every width: min <= value <= max, both ends included.
// No check that min <= max: such a range rejects every value. For floats NaN fails both
// comparisons, so it is always rejected.
template <class T>
struct InclusiveRange {
    using ValueType = T;

    constexpr InclusiveRange(T min, T max) noexcept : m_min(min), m_max(max) {}

    constexpr T Min() const noexcept { return m_min; }
    constexpr T Max() const noexcept { return m_max; }
    constexpr bool Validate(T value) const noexcept { return value >= m_min && value <= m_max; }

private:
    T m_min;
    T m_max;
};

}  // namespace VRDA::Domain::ValueObject::Requires::detail
