#pragma once

#include "domain/valueobject/OneValue.h"
#include "platform/core/DateTime.h"

namespace VRDA::Domain::PresentBox {

// When an entry arrived.
struct AcquiredAt final : ValueObject::OneValue<AcquiredAt, ::Platform::DateTime> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::PresentBox
