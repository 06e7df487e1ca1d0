#pragma once

#include <gmock/gmock.h>

#include "domain/campaign/IRepository.h"

namespace VRDA::Tests::Support {

class MockCampaignRepository : public Domain::Campaign::IRepository {
public:
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Campaign::FetchAllResult>>), FetchAll, (),
                (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Campaign::FetchOpenCampaignsResult>>),
                FetchOpenCampaigns, (), (override));
};

}  // namespace VRDA::Tests::Support
