#pragma once

#include "domain/valueobject/OneValue.h"
#include "platform/core/DateTime.h"

namespace VRDA::Domain::Campaign {

// The first moment of a campaign.
struct StartAt final : ValueObject::OneValue<StartAt, ::Platform::DateTime> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Campaign
