#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Event {

// The id of an event.
struct EventId final : ValueObject::OneValue<EventId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Event
