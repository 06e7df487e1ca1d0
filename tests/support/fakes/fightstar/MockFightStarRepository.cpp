/*
 * Defaults the fight-star repository mock's constructor and destructor, and defines its wrappers
 * outside the namespace.
 */
#include "tests/support/fakes/fightstar/MockFightStarRepository.h"

namespace VRDA::Tests::Support {

MockFightStarRepository::MockFightStarRepository() = default;
MockFightStarRepository::~MockFightStarRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockFightStarRepository);
