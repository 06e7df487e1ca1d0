/*
 * Computes a gauge's current value from time alone. The constructor turns the server's instant of
 * full recovery into a count of milliseconds and starts a stopwatch; later readings subtract the
 * elapsed time from that count, through MillisecondsToRecovery, and derive points or waiting time
 * from what is left. Nothing is updated after construction, so the readings need no refresh and no
 * particular order.
 */
#include "domain/player/RecoveryTimer.h"

#include <algorithm>

#include "domain/system/Datetime.h"
#include "domain/system/WallTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TimeSpan.h"

namespace VRDA::Domain::Player::detail {

namespace {

constexpr std::int64_t MILLISECONDS_PER_SECOND = 1000;

// A Unix time in milliseconds as the game's wall time, the game clock's.
::Platform::DateTime FromUnixMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t ticksPerMillisecond = ::Platform::TimeSpan::TicksPerMillisecond;
    // Both limits are in milliseconds, so the range is tested before the multiplication below,
    // which could overflow for an extreme input. The division drops any fraction toward zero,
    // which keeps both limits inside the date range.
    constexpr std::int64_t lowest = -::Platform::DateTime::UnixEpochTicks / ticksPerMillisecond;
    constexpr std::int64_t highest =
        (::Platform::DateTime::MaxTicks - ::Platform::DateTime::UnixEpochTicks) / ticksPerMillisecond;
    if (milliseconds < lowest || milliseconds > highest) {
        throw ::Platform::ArgumentOutOfRangeException();
    }
    return System::WallTimeOf(
        ::Platform::DateTime(::Platform::DateTime::UnixEpochTicks + milliseconds * ticksPerMillisecond,
                             ::Platform::DateTimeKind::Utc));
}

// numerator / denominator rounded toward positive infinity.
std::int64_t CeilDivide(std::int64_t numerator, std::int64_t denominator) {
    // Integer division truncates toward zero, which is already the ceiling when the signs differ:
    // -7 / 2 gives -3. With equal signs and a remainder one is added: 7 / 2 gives 3, then 4.
    const std::int64_t quotient = numerator / denominator;
    const bool inexact = numerator % denominator != 0;
    return inexact && ((numerator > 0) == (denominator > 0)) ? quotient + 1 : quotient;
}

}  // namespace

template <class Gauge>
RecoveryTimer<Gauge>::RecoveryTimer(std::int32_t secondsPerPoint, std::int64_t allRecoveryTime,
                                    std::int32_t timerMaximum)
    : m_millisecondsPerPoint(std::int64_t{secondsPerPoint} * MILLISECONDS_PER_SECOND),
      m_millisecondsUntilFull(0),
      m_timerMaximum(std::clamp(timerMaximum, GaugeLimits<Gauge>::MinValue, GaugeLimits<Gauge>::MaxValue)),
      m_value(::Platform::Stopwatch::StartNew()) {
    // Negative when the instant has already passed; MillisecondsToRecovery then answers 0.
    const ::Platform::TimeSpan untilFull = FromUnixMilliseconds(allRecoveryTime) - System::Datetime::Now();
    m_millisecondsUntilFull = untilFull.Ticks() / ::Platform::TimeSpan::TicksPerMillisecond;
}

template <class Gauge>
std::int64_t RecoveryTimer<Gauge>::MillisecondsToRecovery() const {
    return std::max<std::int64_t>(0, m_millisecondsUntilFull - m_value.ElapsedMilliseconds());
}

template <class Gauge>
Player::RecoveryTime RecoveryTimer<Gauge>::RecoveryTime() const {
    const std::int64_t remaining = MillisecondsToRecovery();
    if (m_millisecondsPerPoint == 0) {
        return Player::RecoveryTime(remaining);
    }
    // With 300000 ms per point and 750000 ms left, the next point is 150000 ms away. The zero case
    // has to return earlier, since a remainder by zero is undefined.
    return Player::RecoveryTime(remaining % m_millisecondsPerPoint);
}

template <class Gauge>
::Platform::DateTime RecoveryTimer<Gauge>::AllRecoveryTime() const {
    // Once the gauge is full the remainder is 0, and this is simply the current game time.
    return System::Datetime::Now().AddTicks(MillisecondsToRecovery() *
                                            ::Platform::TimeSpan::TicksPerMillisecond);
}

template <class Gauge>
Gauge RecoveryTimer<Gauge>::NowGauge() const {
    const std::int64_t remaining = MillisecondsToRecovery();
    std::int64_t missing = 0;
    if (m_millisecondsPerPoint == 0) {
        missing = remaining > 0 ? 1 : 0;
    } else {
        // With a maximum of 100, 300000 ms per point and 750000 ms left, 2.5 points round up to 3
        // missing and the gauge reads 97: a partly recovered point does not count yet.
        missing = CeilDivide(remaining, m_millisecondsPerPoint);
    }
    // The full instant is the server's and the game clock follows the server's: when that clock is
    // set back, the instant can lie further ahead than the gauge can count. The server then counts
    // the gauge empty, and so does this, rather than refusing the header.
    missing = std::clamp<std::int64_t>(missing, GaugeLimits<Gauge>::MinValue, GaugeLimits<Gauge>::MaxValue);
    const Gauge current = m_timerMaximum - Gauge(static_cast<std::int32_t>(missing));
    return std::min(current, GaugeMax<Gauge>(), [](const Gauge& a, const Gauge& b) { return a < b; });
}

// The header declares these instantiations extern and the member definitions are in this file, so
// another gauge type would need a line in both places.
template class RecoveryTimer<TP>;
template class RecoveryTimer<FP>;

}  // namespace VRDA::Domain::Player::detail
