#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::PresentBox {

// The id of one present-box entry.
struct PresentBoxId final : ValueObject::OneValue<PresentBoxId, std::int64_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::PresentBox
