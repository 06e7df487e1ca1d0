/*
 * Emits the login repository mock's constructor and destructor, followed by its wrapper
 * definitions.
 */
#include "tests/support/fakes/login/MockLoginRepository.h"

namespace VRDA::Tests::Support {

MockLoginRepository::MockLoginRepository() = default;
MockLoginRepository::~MockLoginRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockLoginRepository);
