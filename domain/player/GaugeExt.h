#pragma once

#include <concepts>
#include <cstdint>

#include "domain/player/FP.h"
#include "domain/player/TP.h"

// What the two stamina gauges, training points (TP) and fight points (FP), do besides holding
// their checked values.
namespace VRDA::Domain::Player {

template <class Gauge>
struct GaugeLimits;

template <>
struct GaugeLimits<TP> {
    static constexpr std::int32_t MinValue = 0;
    static constexpr std::int32_t MaxValue = 400;
};

template <>
struct GaugeLimits<FP> {
    static constexpr std::int32_t MinValue = 0;
    static constexpr std::int32_t MaxValue = 10;
    // What one fight costs.
    static constexpr std::int32_t ConsumeValue = 1;
};

template <class Gauge>
concept IsGauge = std::same_as<Gauge, TP> || std::same_as<Gauge, FP>;

template <IsGauge Gauge>
const Gauge& GaugeMin() {
    static const Gauge min(GaugeLimits<Gauge>::MinValue);
    return min;
}

template <IsGauge Gauge>
const Gauge& GaugeMax() {
    static const Gauge max(GaugeLimits<Gauge>::MaxValue);
    return max;
}

inline const FP& FPConsume() {
    static const FP consume(GaugeLimits<FP>::ConsumeValue);
    return consume;
}

// A sum above the maximum raises the range error.
template <IsGauge Gauge>
Gauge operator+(const Gauge& left, const Gauge& right) {
    return Gauge(left.Value() + right.Value());
}

// A difference below 0 is 0.
template <IsGauge Gauge>
Gauge operator-(const Gauge& left, const Gauge& right) {
    const std::int32_t difference = left.Value() - right.Value();
    return difference < 0 ? GaugeMin<Gauge>() : Gauge(difference);
}

template <IsGauge Gauge>
bool operator<(const Gauge& left, const Gauge& right) noexcept {
    return left.Value() < right.Value();
}

template <IsGauge Gauge>
bool operator>(const Gauge& left, const Gauge& right) noexcept {
    return left.Value() > right.Value();
}

}  // namespace VRDA::Domain::Player
