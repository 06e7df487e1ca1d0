/*
 * Defaults the owned-card repository mock's special members and defines its wrappers alongside
 * them.
 */
#include "tests/support/fakes/mycard/MockMyCardRepository.h"

namespace VRDA::Tests::Support {

MockMyCardRepository::MockMyCardRepository() = default;
MockMyCardRepository::~MockMyCardRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockMyCardRepository);
