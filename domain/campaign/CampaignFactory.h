/*
 * Makes campaigns through one static function and keeps the concrete class private, so a new field
 * needs a change to Create and ICampaign together.
 */
#pragma once

#include <memory>

#include "domain/campaign/ICampaign.h"

namespace VRDA::Domain::Campaign {

class CampaignFactory {
public:
    CampaignFactory() = delete;

    static std::shared_ptr<const ICampaign> Create(CampaignId id, Attribute::IType attribute,
                                                   Campaign::Amount amount, Campaign::StartAt startAt,
                                                   Campaign::EndAt endAt);

private:
    class CampaignImpl;
};

}  // namespace VRDA::Domain::Campaign
