#pragma once

#include <compare>
#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Mission {

// A count of progress towards a mission's target, ordered by value.
struct Achievement final : ValueObject::OneValue<Achievement, std::int32_t> {
    using OneValue::OneValue;

    friend constexpr std::strong_ordering operator<=>(const Achievement& left,
                                                      const Achievement& right) noexcept {
        return left.Value() <=> right.Value();
    }
};

}  // namespace VRDA::Domain::Mission
