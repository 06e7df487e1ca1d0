/*
 * Holds the single compiled constructor and destructor of the training mock, along with its
 * wrapper definitions.
 */
#include "tests/support/fakes/training/MockTrainingRepository.h"

namespace VRDA::Tests::Support {

MockTrainingRepository::MockTrainingRepository() = default;
MockTrainingRepository::~MockTrainingRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockTrainingRepository);
