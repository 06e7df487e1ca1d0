#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Login {

// The login-bonus campaign of a special bonus.
struct LoginBonusId final : ValueObject::OneValue<LoginBonusId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Login
