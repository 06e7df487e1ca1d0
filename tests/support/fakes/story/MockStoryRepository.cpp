#include "tests/support/fakes/story/MockStoryRepository.h"

namespace VRDA::Tests::Support {

MockStoryRepository::MockStoryRepository() = default;
MockStoryRepository::~MockStoryRepository() = default;

}  // namespace VRDA::Tests::Support
