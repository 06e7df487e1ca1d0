/*
 * Keeps both times as atomic tick counts that change only through the setters and Advance calls,
 * with wall time stored in UTC whatever kind of value comes in.
 */
#include "tests/support/fakes/FakeClock.h"

namespace Platform {

FakeClock::FakeClock() : FakeClock(DateTime(2019, 10, 31, 6, 20, 0, DateTimeKind::Utc)) {}

FakeClock::FakeClock(DateTime utcNow) : m_utcTicks(0) {
    SetUtcNow(utcNow);
}

DateTime FakeClock::UtcNow() const {
    return DateTime(m_utcTicks.load(), DateTimeKind::Utc);
}

void FakeClock::SetUtcNow(DateTime value) {
    if (value.Kind() == DateTimeKind::Local) {
        value = value.ToUniversalTime();
    }
    m_utcTicks.store(value.Ticks());
}

void FakeClock::SetLocalNow(DateTime value) {
    // The kind is relabelled before converting, so the clock digits count as local time even when
    // the value is marked UTC.
    m_utcTicks.store(DateTime::SpecifyKind(value, DateTimeKind::Local).ToUniversalTime().Ticks());
}

void FakeClock::AdvanceWallClock(TimeSpan by) {
    m_utcTicks.store(UtcNow().Add(by).Ticks());
}

void FakeClock::AdvanceMonotonic(TimeSpan by) {
    m_monotonicTicks.fetch_add(by.Ticks());
}

void FakeClock::Advance(TimeSpan by) {
    AdvanceWallClock(by);
    AdvanceMonotonic(by);
}

}  // namespace Platform
