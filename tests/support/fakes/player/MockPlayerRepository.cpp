/*
 * Compiles MockPlayerRepository's default constructor and destructor once, so that tests only need
 * to link them.
 */
#include "tests/support/fakes/player/MockPlayerRepository.h"

namespace VRDA::Tests::Support {

MockPlayerRepository::MockPlayerRepository() = default;
MockPlayerRepository::~MockPlayerRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockPlayerRepository);
