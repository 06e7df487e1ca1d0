/*
 * Compiles MockUserInfo's default constructor and destructor once, for every test that links them.
 */
#include "tests/support/fakes/player/MockUserInfo.h"

namespace VRDA::Tests::Support {

MockUserInfo::MockUserInfo() = default;
MockUserInfo::~MockUserInfo() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockUserInfo);
