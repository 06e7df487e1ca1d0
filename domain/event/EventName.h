#pragma once

#include <string>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Event {

// An event's display name.
struct EventName final : ValueObject::OneValue<EventName, std::string> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Event
