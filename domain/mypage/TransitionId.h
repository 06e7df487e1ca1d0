#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Mypage {

// Where in the game a banner leads.
struct TransitionId final : ValueObject::OneValue<TransitionId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Mypage
