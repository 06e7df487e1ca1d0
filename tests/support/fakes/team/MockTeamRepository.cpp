/*
 * Compiles MockTeamRepository's default constructor and destructor once, for the tests to link
 * against.
 */
#include "tests/support/fakes/team/MockTeamRepository.h"

namespace VRDA::Tests::Support {

MockTeamRepository::MockTeamRepository() = default;
MockTeamRepository::~MockTeamRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockTeamRepository);
