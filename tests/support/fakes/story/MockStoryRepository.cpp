/*
 * Compiles MockStoryRepository's default constructor and destructor once, for the linked tests to
 * share.
 */
#include "tests/support/fakes/story/MockStoryRepository.h"

namespace VRDA::Tests::Support {

MockStoryRepository::MockStoryRepository() = default;
MockStoryRepository::~MockStoryRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockStoryRepository);
