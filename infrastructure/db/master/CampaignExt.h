#pragma once

#include <memory>

#include "domain/campaign/ICampaign.h"
#include "infrastructure/db/master/Campaign.h"

namespace VRDA::Infrastructure::DB::Master {

class CampaignExt {
public:
    CampaignExt() = delete;

    // Throws InvalidOperationException for an unknown campaign_type.
    static std::shared_ptr<const Domain::Campaign::ICampaign> Convert(const Campaign& campaign);
};

}  // namespace VRDA::Infrastructure::DB::Master
