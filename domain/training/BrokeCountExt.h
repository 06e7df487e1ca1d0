#pragma once

#include <cstdint>

#include "domain/training/BrokeCount.h"

// The run of a training's broken targets: 0 up to 10.
namespace VRDA::Domain::Training::BrokeCountExt {

inline constexpr std::int32_t MinValue = 0;
inline constexpr std::int32_t MaxValue = 10;

inline const BrokeCount& Min() {
    static const BrokeCount min(MinValue);
    return min;
}
inline const BrokeCount& Max() {
    static const BrokeCount max(MaxValue);
    return max;
}

// One more target can be broken.
constexpr bool CanNext(const BrokeCount& count) noexcept {
    return count.Value() < MaxValue;
}

// The count one higher; past 10 it raises the count's plain error.
inline BrokeCount Next(const BrokeCount& count) {
    return BrokeCount(count.Value() + 1);
}

}  // namespace VRDA::Domain::Training::BrokeCountExt
