#include "tests/support/fakes/tutorial/MockTutorialRepository.h"

namespace VRDA::Tests::Support {

MockTutorialRepository::MockTutorialRepository() = default;
MockTutorialRepository::~MockTutorialRepository() = default;

}  // namespace VRDA::Tests::Support
