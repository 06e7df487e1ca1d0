#pragma once

#include "domain/valueobject/OneValue.h"
#include "platform/core/DateTime.h"

namespace VRDA::Domain::Event {

// The start of an event or of an event login bonus.
struct StartAt final : ValueObject::OneValue<StartAt, ::Platform::DateTime> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Event
