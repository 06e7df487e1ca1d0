#pragma once

#include <cstdint>

#include "domain/player/FP.h"
#include "domain/player/GaugeExt.h"
#include "domain/player/RecoveryTime.h"
#include "domain/player/TP.h"
#include "platform/core/DateTime.h"
#include "platform/core/Stopwatch.h"

namespace VRDA::Domain::Player {

namespace detail {

// The time-based recovery of one stamina gauge. The server gives the instant the gauge is full
// again; from then on the gauge is read from that instant, the game clock and a stopwatch of its
// own, so one timer keeps giving current values for as long as it is held.
template <class Gauge>
class RecoveryTimer {
public:
    // secondsPerPoint: the time one point takes. allRecoveryTime: the instant of full recovery in
    // Unix milliseconds (outside the date range, an argument error). timerMaximum: what the full
    // gauge reads; one beyond the gauge's own range is held at that range's end.
    RecoveryTimer(std::int32_t secondsPerPoint, std::int64_t allRecoveryTime, std::int32_t timerMaximum);

    // The milliseconds until the gauge is full, never below 0.
    std::int64_t MillisecondsToRecovery() const;
    // The time to the next point. With no time per point configured, the whole time to full.
    Player::RecoveryTime RecoveryTime() const;
    // The instant of full recovery by the game clock.
    ::Platform::DateTime AllRecoveryTime() const;
    Gauge TimerMaximum() const noexcept { return m_timerMaximum; }

protected:
    // The maximum less the points still missing, ceil(time to full / time per point), no lower than
    // 0 and no higher than the gauge's maximum; more missing points than the gauge's range read 0
    // as well. With no time per point configured, the one point outstanding arrives when the gauge
    // is full: until then a point is missing.
    Gauge NowGauge() const;

private:
    std::int64_t m_millisecondsPerPoint;
    std::int64_t m_millisecondsUntilFull;
    Gauge m_timerMaximum;
    ::Platform::Stopwatch m_value;
};

extern template class RecoveryTimer<TP>;
extern template class RecoveryTimer<FP>;

}  // namespace detail

class TPRecoveryTimer final : public detail::RecoveryTimer<TP> {
public:
    using RecoveryTimer::RecoveryTimer;
    TP NowTP() const { return NowGauge(); }
};

class FPRecoveryTimer final : public detail::RecoveryTimer<FP> {
public:
    using RecoveryTimer::RecoveryTimer;
    FP NowFP() const { return NowGauge(); }
};

}  // namespace VRDA::Domain::Player
