#pragma once

#include "domain/valueobject/OneValue.h"
#include "platform/core/DateTime.h"

namespace VRDA::Domain::Shop {

// The end of a product's sales period.
struct EndAt final : ValueObject::OneValue<EndAt, ::Platform::DateTime> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Shop
