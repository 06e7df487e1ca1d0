#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Mypage {

// A news item.
struct PopUpId final : ValueObject::OneValue<PopUpId, std::int64_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Mypage
