/*
 * Compiles MockGameSystemRepository's default constructor and destructor once, so tests link one
 * shared copy.
 */
#include "tests/support/fakes/system/MockGameSystemRepository.h"

namespace VRDA::Tests::Support {

MockGameSystemRepository::MockGameSystemRepository() = default;
MockGameSystemRepository::~MockGameSystemRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockGameSystemRepository);
