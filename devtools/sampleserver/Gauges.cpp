/*
 * Works out stamina from a stored instant at which the gauge is full, so no timer has to add
 * points. Now turns the time left until that instant into missing points, Spend moves the instant
 * later and Fill moves it nearer or to the present. Points above the maximum live in a separate
 * overflow that time does not change.
 */
#include "devtools/sampleserver/Gauges.h"

#include <algorithm>

#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "domain/player/GaugeExt.h"
#include "infrastructure/db/master/ConfigKeys.h"

namespace VRDA::DevTools::SampleServer {

using Infrastructure::DB::Master::ConfigKeys;

std::int32_t Gauges::TPMaximum() {
    return Domain::Player::GaugeLimits<Domain::Player::TP>::MaxValue;
}

std::int32_t Gauges::FPMaximum() {
    return Domain::Player::GaugeLimits<Domain::Player::FP>::MaxValue;
}

std::int64_t Gauges::TPMillisecondsPerPoint(const SampleWorld& world) {
    return world.ConfigNumber(ConfigKeys::AP_RECOVERY_SEC) * 1000;
}

std::int64_t Gauges::FPMillisecondsPerPoint(const SampleWorld& world) {
    return world.ConfigNumber(ConfigKeys::BP_RECOVERY_SEC) * 1000;
}

std::int32_t Gauges::Now(std::int64_t fullAt, std::int32_t overflow, std::int32_t maximum,
                         std::int64_t millisecondsPerPoint, std::int64_t now) {
    const std::int64_t untilFull = std::max<std::int64_t>(fullAt - now, 0);
    // Rounds up, so a point counts only once its whole time has passed: with 2500 ms left at 1000
    // ms a point, 3 are missing and a maximum of 10 gives 7. Without a positive rate, one point is
    // missing until the instant comes.
    const std::int64_t missing = millisecondsPerPoint > 0
                                     ? (untilFull + millisecondsPerPoint - 1) / millisecondsPerPoint
                                     : (untilFull > 0);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(maximum - missing, 0, maximum)) + overflow;
}

void Gauges::Spend(std::int64_t& fullAt, std::int32_t& overflow, std::int32_t maximum,
                   std::int64_t millisecondsPerPoint, std::int64_t now, std::int32_t points,
                   std::int32_t refusalCode) {
    const std::int32_t held = Now(fullAt, overflow, maximum, millisecondsPerPoint, now);
    if (held < points) {
        throw Refusal(400, refusalCode, "not enough points");
    }
    // With an overflow of 3, spending 5 takes 3 from it and 2 from the gauge.
    const std::int32_t fromOverflow = std::min(overflow, points);
    overflow -= fromOverflow;
    const std::int32_t fromGauge = points - fromOverflow;
    if (fromGauge > 0) {
        // A full gauge may have an instant long past; counting from there would give spent points
        // back at once.
        fullAt = std::max(fullAt, now) + fromGauge * millisecondsPerPoint;
    }
}

void Gauges::Fill(std::int64_t& fullAt, std::int32_t& overflow, std::int32_t maximum,
                  std::int64_t millisecondsPerPoint, std::int64_t now, std::int32_t points) {
    // The overflow is passed as 0 so that it isn't counted into the gauge a second time.
    const std::int32_t held = Now(fullAt, 0, maximum, millisecondsPerPoint, now);
    const std::int32_t total = held + points;
    if (total >= maximum) {
        fullAt = now;
        overflow += total - maximum;
    } else {
        // Holding 7 of 10 and adding 1 leaves two points' time from now; the overflow stays as it
        // was.
        fullAt = now + (maximum - total) * millisecondsPerPoint;
    }
}

}  // namespace VRDA::DevTools::SampleServer
