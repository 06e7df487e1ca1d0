#pragma once

#include <gmock/gmock.h>

#include "domain/campaign/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

class MockCampaignRepository : public Domain::Campaign::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockCampaignRepository();
    ~MockCampaignRepository() override;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Campaign::FetchAllResult>>), FetchAll, (),
                (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Campaign::FetchOpenCampaignsResult>>),
                FetchOpenCampaigns, (), (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockCampaignRepository);
