#pragma once

#include <cstdint>

namespace VRDA::Domain::Shop {

// The birth month the player registered, as the number YYYYMM; the shop offers products only
// once it is registered.
class BirthInfo {
public:
    // Writes the year with at least four digits and the month with at least two, both zero
    // padded, one after the other, and reads that text back as a number: 1998 and 4 give 199804.
    // A text that is no number (a negative month) raises a format error, a number past the 32-bit
    // range an overflow error.
    BirthInfo(std::int32_t year, std::int32_t month);
    explicit BirthInfo(std::int32_t birth) noexcept : m_birthYearMonth(birth) {}

    std::int32_t BirthYearMonth() const noexcept { return m_birthYearMonth; }

private:
    std::int32_t m_birthYearMonth;
};

}  // namespace VRDA::Domain::Shop
