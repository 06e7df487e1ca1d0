#include "devtools/sampleserver/ServerClock.h"

#include <cstdio>
#include <ctime>

namespace VRDA::DevTools::SampleServer {
namespace {

constexpr std::int64_t MILLISECONDS_PER_DAY = 24LL * 3600 * 1000;
constexpr std::int64_t TOKYO_OFFSET = 9LL * 3600 * 1000;

// Floor division, so instants before 1970 land on the right day too.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

}  // namespace

std::int64_t ServerClock::NowMilliseconds() const {
    std::lock_guard lock(m_mutex);
    if (m_fixed) {
        return *m_fixed;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch() + m_offset;
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

void ServerClock::Fix(std::int64_t unixMilliseconds) {
    std::lock_guard lock(m_mutex);
    m_fixed = unixMilliseconds;
}

void ServerClock::Offset(std::chrono::milliseconds offset) {
    std::lock_guard lock(m_mutex);
    m_fixed.reset();
    m_offset = offset;
}

void ServerClock::Advance(std::chrono::milliseconds by) {
    std::lock_guard lock(m_mutex);
    if (m_fixed) {
        *m_fixed += by.count();
    } else {
        m_offset += by;
    }
}

void ServerClock::Release() {
    std::lock_guard lock(m_mutex);
    m_fixed.reset();
    m_offset = std::chrono::milliseconds(0);
}

std::string ServerClock::HttpDate(std::int64_t unixMilliseconds) {
    static constexpr const char* DAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(unixMilliseconds, 1000));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // Formatted by hand: the names must be English whatever the process locale is.
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", DAYS[utc.tm_wday], utc.tm_mday,
                  MONTHS[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

Platform::DateTime ServerClock::WallTime(std::int64_t unixMilliseconds) {
    return Platform::DateTime(Platform::DateTime::UnixEpochTicks +
                              (unixMilliseconds + TOKYO_OFFSET) * 10'000);
}

std::int64_t ServerClock::FromWallTime(const Platform::DateTime& wallTime) {
    return (wallTime.Ticks() - Platform::DateTime::UnixEpochTicks) / 10'000 - TOKYO_OFFSET;
}

std::int64_t ServerClock::DayNumber(std::int64_t unixMilliseconds) {
    return FloorDiv(unixMilliseconds + TOKYO_OFFSET, MILLISECONDS_PER_DAY);
}

std::int32_t ServerClock::Weekday(std::int64_t unixMilliseconds) {
    // Day 0 (1970-01-01) was a Thursday.
    const std::int64_t day = DayNumber(unixMilliseconds);
    return static_cast<std::int32_t>(((day + 3) % 7 + 7) % 7) + 1;
}

std::int64_t ServerClock::DayStart(std::int64_t day) {
    return day * MILLISECONDS_PER_DAY - TOKYO_OFFSET;
}

}  // namespace VRDA::DevTools::SampleServer
