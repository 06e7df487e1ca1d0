#include "tests/support/fakes/campaign/MockCampaignRepository.h"

namespace VRDA::Tests::Support {

MockCampaignRepository::MockCampaignRepository() = default;
MockCampaignRepository::~MockCampaignRepository() = default;

}  // namespace VRDA::Tests::Support
