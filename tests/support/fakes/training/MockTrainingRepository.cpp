#include "tests/support/fakes/training/MockTrainingRepository.h"

namespace VRDA::Tests::Support {

MockTrainingRepository::MockTrainingRepository() = default;
MockTrainingRepository::~MockTrainingRepository() = default;

}  // namespace VRDA::Tests::Support
