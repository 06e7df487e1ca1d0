#pragma once

#include "domain/valueobject/OneValue.h"
#include "platform/core/DateTime.h"

namespace VRDA::Domain::Event {

// The end of an event or of an event login bonus.
struct EndAt final : ValueObject::OneValue<EndAt, ::Platform::DateTime> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Event
