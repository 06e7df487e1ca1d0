/*
 * Places the gacha repository mock's defaulted special members and wrapper definitions in one
 * unit.
 */
#include "tests/support/fakes/gacha/MockGachaRepository.h"

namespace VRDA::Tests::Support {

MockGachaRepository::MockGachaRepository() = default;
MockGachaRepository::~MockGachaRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockGachaRepository);
