#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::User {

// The count a header or footer menu shows.
struct NotificationCount final : ValueObject::OneValue<NotificationCount, std::int32_t> {
    using OneValue::OneValue;

    // There is something to notice: the count is above 0.
    constexpr bool IsNotice() const noexcept { return Value() > 0; }
};

}  // namespace VRDA::Domain::User
