/*
 * Holds the single compiled copy of MockPlayableFighterRepository's default constructor and
 * destructor, which tests using the mock link against.
 */
#include "tests/support/fakes/playablefighter/MockPlayableFighterRepository.h"

namespace VRDA::Tests::Support {

MockPlayableFighterRepository::MockPlayableFighterRepository() = default;
MockPlayableFighterRepository::~MockPlayableFighterRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockPlayableFighterRepository);
