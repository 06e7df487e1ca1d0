/*
 * Gives the tutorial mock its one out-of-line constructor and destructor, and defines its
 * wrappers.
 */
#include "tests/support/fakes/tutorial/MockTutorialRepository.h"

namespace VRDA::Tests::Support {

MockTutorialRepository::MockTutorialRepository() = default;
MockTutorialRepository::~MockTutorialRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockTutorialRepository);
