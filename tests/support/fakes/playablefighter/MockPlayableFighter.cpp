#include "tests/support/fakes/playablefighter/MockPlayableFighter.h"

namespace VRDA::Tests::Support {

MockPlayableFighter::MockPlayableFighter() = default;
MockPlayableFighter::~MockPlayableFighter() = default;

}  // namespace VRDA::Tests::Support
