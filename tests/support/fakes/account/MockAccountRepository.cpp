/*
 * Compiles the mock's constructor, destructor and strictness wrappers once, for every test that
 * links it.
 */
#include "tests/support/fakes/account/MockAccountRepository.h"

namespace VRDA::Tests::Support {

MockAccountRepository::MockAccountRepository() = default;
MockAccountRepository::~MockAccountRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockAccountRepository);
