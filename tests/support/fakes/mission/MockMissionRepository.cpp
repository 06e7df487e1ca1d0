/*
 * Keeps the mission repository mock's defaulted constructor and destructor here, next to its
 * wrapper definitions.
 */
#include "tests/support/fakes/mission/MockMissionRepository.h"

namespace VRDA::Tests::Support {

MockMissionRepository::MockMissionRepository() = default;
MockMissionRepository::~MockMissionRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockMissionRepository);
