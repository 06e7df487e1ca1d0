/*
 * Builds the user mock's constructor, destructor and wrappers once, for tests to link against.
 */
#include "tests/support/fakes/user/MockUserRepository.h"

namespace VRDA::Tests::Support {

MockUserRepository::MockUserRepository() = default;
MockUserRepository::~MockUserRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockUserRepository);
