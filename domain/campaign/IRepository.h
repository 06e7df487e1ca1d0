#pragma once

#include "domain/campaign/Results.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::Domain::Campaign {

// The campaigns of the master data, for the training and fight lists.
class IRepository {
public:
    virtual ~IRepository() = default;

    // Every campaign of the master data.
    virtual Platform::Task<System::IResult<FetchAllResult>> FetchAll() = 0;
    // The campaigns whose period holds the game clock's now, both ends included.
    virtual Platform::Task<System::IResult<FetchOpenCampaignsResult>> FetchOpenCampaigns() = 0;
};

}  // namespace VRDA::Domain::Campaign
