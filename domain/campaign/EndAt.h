#pragma once

#include "domain/valueobject/OneValue.h"
#include "platform/core/DateTime.h"

namespace VRDA::Domain::Campaign {

// The last moment of a campaign.
struct EndAt final : ValueObject::OneValue<EndAt, ::Platform::DateTime> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Campaign
