#include "tests/support/fakes/team/MockTeamRepository.h"

namespace VRDA::Tests::Support {

MockTeamRepository::MockTeamRepository() = default;
MockTeamRepository::~MockTeamRepository() = default;

}  // namespace VRDA::Tests::Support
