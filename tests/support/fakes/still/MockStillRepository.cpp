/*
 * Compiles MockStillRepository's default constructor and destructor once, so each test links the
 * same copy.
 */
#include "tests/support/fakes/still/MockStillRepository.h"

namespace VRDA::Tests::Support {

MockStillRepository::MockStillRepository() = default;
MockStillRepository::~MockStillRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockStillRepository);
