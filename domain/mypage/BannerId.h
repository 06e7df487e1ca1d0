#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Mypage {

// A master banner.
struct BannerId final : ValueObject::OneValue<BannerId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Mypage
