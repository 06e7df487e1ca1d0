#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Campaign {

// The id of a campaign.
struct CampaignId final : ValueObject::OneValue<CampaignId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Campaign
