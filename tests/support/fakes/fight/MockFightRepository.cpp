/*
 * Compiles the fight repository mock's defaulted constructor and destructor, plus its wrapper
 * definitions.
 */
#include "tests/support/fakes/fight/MockFightRepository.h"

namespace VRDA::Tests::Support {

MockFightRepository::MockFightRepository() = default;
MockFightRepository::~MockFightRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockFightRepository);
