/*
 * Builds the YYYYMM number by joining two padded texts and parsing the result.
 */
#include "domain/shop/BirthInfo.h"

#include <charconv>
#include <string>
#include <system_error>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace VRDA::Domain::Shop {

namespace {

std::int32_t ParseInt32(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    // Tested first so that a number too large, such as 2147483701 from year 21474837 and month 1,
    // is reported as overflow.
    if (error == std::errc::result_out_of_range) {
        throw Platform::OverflowException("Value was either too large or too small for an Int32.");
    }
    // Parsing stops at the first character that is no digit, so "1998-04" yields 1998 without an
    // error code; only the end check rejects it.
    if (error != std::errc() || next != end) {
        throw Platform::FormatException("Input string was not in a correct format.");
    }
    return value;
}

}  // namespace

BirthInfo::BirthInfo(std::int32_t year, std::int32_t month)
    : m_birthYearMonth(ParseInt32(Platform::Text::Format::ToString(year, "0000") +
                                  Platform::Text::Format::ToString(month, "00"))) {}

}  // namespace VRDA::Domain::Shop
