/*
 * Splits the text at its first colon, reads both sides with one digit reader and stores the
 * resulting span.
 */
#include "domain/music/PlayTime.h"

#include <cstdint>

#include "platform/core/Exceptions.h"

namespace VRDA::Domain::Music {
namespace {

// One or two decimal digits, 0 to 59.
std::int32_t ReadPart(std::string_view digits) {
    // Two digits at most keep value within 99, so it cannot overflow; an empty side, as in ":05",
    // is refused.
    if (digits.empty() || digits.size() > 2) {
        throw ::Platform::Exception();
    }
    std::int32_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            throw ::Platform::Exception();
        }
        value = value * 10 + (c - '0');
    }
    if (value > 59) {
        throw ::Platform::Exception();
    }
    return value;
}

::Platform::TimeSpan Parse(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        throw ::Platform::Exception();
    }
    // A second colon lands in the seconds and fails there: "1:2:3" leaves "2:3".
    const std::int32_t minutes = ReadPart(text.substr(0, colon));
    const std::int32_t seconds = ReadPart(text.substr(colon + 1));
    return ::Platform::TimeSpan(0, minutes, seconds);
}

}  // namespace

PlayTime::PlayTime(std::string_view text) : m_value(Parse(text)) {}

}  // namespace VRDA::Domain::Music
