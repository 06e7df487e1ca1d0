#pragma once

#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/QueryCache.h"
#include "infrastructure/db/master/Campaign.h"

namespace VRDA::Infrastructure::DB::Component {

// Every campaign, whatever its dates, with its target stages.
class CampaignEx {
public:
    CampaignEx() = delete;

    static Rows<Master::Campaign> FetchCampaigns(const DatabaseHandle& connection);
    static void Clear();
};

}  // namespace VRDA::Infrastructure::DB::Component
