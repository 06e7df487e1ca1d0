/*
 * Defaults the master-card repository mock's special members and defines its wrappers under the
 * qualified name.
 */
#include "tests/support/fakes/card/MockCardRepository.h"

namespace VRDA::Tests::Support {

MockCardRepository::MockCardRepository() = default;
MockCardRepository::~MockCardRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockCardRepository);
