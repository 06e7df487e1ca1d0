#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"

namespace VRDA::Tests::Support {

MockPlayableFighterRepository::MockPlayableFighterRepository() = default;
MockPlayableFighterRepository::~MockPlayableFighterRepository() = default;

}  // namespace VRDA::Tests::Support
