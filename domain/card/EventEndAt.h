#pragma once

#include "platform/core/DateTime.h"

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Card {

// When the event of a card's special effect ends.
struct EventEndAt final : ValueObject::OneValue<EventEndAt, ::Platform::DateTime> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Card
