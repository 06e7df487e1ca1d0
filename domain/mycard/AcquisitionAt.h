#pragma once

#include "domain/valueobject/OneValue.h"
#include "platform/core/DateTime.h"

namespace VRDA::Domain::MyCard {

// When the player got a card.
struct AcquisitionAt final : ValueObject::OneValue<AcquisitionAt, ::Platform::DateTime> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::MyCard
