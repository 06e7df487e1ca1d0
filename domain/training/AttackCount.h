#pragma once

#include <cstdint>

namespace VRDA::Domain::Training {

// The hits a run's team has dealt so far, which decides whose turn the next hit is. Lives only in
// memory.
class AttackCount {
public:
    constexpr AttackCount() noexcept = default;
    constexpr explicit AttackCount(std::int32_t value) noexcept : m_value(value) {}

    constexpr std::int32_t Value() const noexcept { return m_value; }
    constexpr void SetValue(std::int32_t value) noexcept { m_value = value; }
    constexpr void Increment() noexcept { ++m_value; }

private:
    std::int32_t m_value = 0;
};

}  // namespace VRDA::Domain::Training
