#pragma once

#include <cstdint>

#include "domain/user/NotificationCount.h"
#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Mypage {

// The count shown on a menu badge; it is the menu's notification count.
struct BadgeCount final : ValueObject::OneValue<BadgeCount, std::int32_t> {
    using OneValue::OneValue;

    constexpr operator User::NotificationCount() const noexcept {  // NOLINT(google-explicit-constructor)
        return User::NotificationCount(Value());
    }
};

}  // namespace VRDA::Domain::Mypage
