#pragma once

#include <cstdint>

#include "domain/training/BrokeCount.h"
#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Training {

// The number of a target within its run, from 1.
struct TurnCount final : ValueObject::OneValue<TurnCount, std::int32_t> {
    using OneValue::OneValue;

    // The target after count broken ones: count + 1, and 10 once all ten are broken.
    constexpr TurnCount(const BrokeCount& count) noexcept  // NOLINT(google-explicit-constructor)
        : OneValue(count.Value() > 9 ? 10 : count.Value() + 1) {}
};

}  // namespace VRDA::Domain::Training
