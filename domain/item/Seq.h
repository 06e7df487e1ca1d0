#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Item {

// An item's display order inside one group.
struct Seq final : ValueObject::OneValue<Seq, std::int32_t> {
    using OneValue::OneValue;

    // This value minus that one: Seq(2) against Seq(5) is -3. The difference is taken in 64 bits
    // and kept within the 32-bit range, so orders far apart never wrap into the wrong sign.
    constexpr std::int32_t CompareTo(const Seq& that) const noexcept {
        const std::int64_t difference = std::int64_t{Value()} - that.Value();
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(
            difference, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    }
};

}  // namespace VRDA::Domain::Item
