/*
 * Emits the campaign mock's defaulted constructor and destructor, then its wrappers at global
 * scope.
 */
#include "tests/support/fakes/campaign/MockCampaignRepository.h"

namespace VRDA::Tests::Support {

MockCampaignRepository::MockCampaignRepository() = default;
MockCampaignRepository::~MockCampaignRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockCampaignRepository);
