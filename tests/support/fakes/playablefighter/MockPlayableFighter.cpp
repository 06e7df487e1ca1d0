/*
 * Compiles MockPlayableFighter's default constructor and destructor in one place, so tests that
 * create fighters link against them.
 */
#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"

namespace VRDA::Tests::Support {

MockPlayableFighter::MockPlayableFighter() = default;
MockPlayableFighter::~MockPlayableFighter() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockPlayableFighter);
