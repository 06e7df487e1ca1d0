#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"

namespace VRDA::DevTools::SampleServer {

// The sample server's own clock: the wall clock, shifted by an offset, or stopped at a fixed instant,
// so that day rules and recovery timers can be tested without waiting. It never reads the client's
// clock override: the server is another machine.
class ServerClock {
public:
    // Unix time in milliseconds.
    std::int64_t NowMilliseconds() const;

    // Stops the clock at unixMilliseconds until Release.
    void Fix(std::int64_t unixMilliseconds);
    // The wall clock moved by offset (replaces a fixed instant).
    void Offset(std::chrono::milliseconds offset);
    // Moves a fixed clock on, or adds to the offset of a running one.
    void Advance(std::chrono::milliseconds by);
    // Back to the plain wall clock.
    void Release();

    // The "Date" header value of an instant: IMF-fixdate, "Sun, 06 Nov 1994 08:49:37 GMT".
    static std::string HttpDate(std::int64_t unixMilliseconds);

    // An instant as the wall time in Tokyo, the players' zone, in which the messages carry date-times.
    static Platform::DateTime WallTime(std::int64_t unixMilliseconds);
    // The instant (Unix milliseconds) of a wall time in Tokyo, as the master data gives its times.
    static std::int64_t FromWallTime(const Platform::DateTime& wallTime);

    // The number of the server day holding an instant. Days change at midnight in Tokyo, the
    // players' zone.
    static std::int64_t DayNumber(std::int64_t unixMilliseconds);
    // 1 Monday ... 7 Sunday, as the master data names days, of the server day holding an instant.
    static std::int32_t Weekday(std::int64_t unixMilliseconds);
    // The instant (Unix milliseconds) server day begins.
    static std::int64_t DayStart(std::int64_t day);

private:
    mutable std::mutex m_mutex;
    std::optional<std::int64_t> m_fixed;
    std::chrono::milliseconds m_offset{0};
};

}  // namespace VRDA::DevTools::SampleServer
