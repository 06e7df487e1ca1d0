/*
 * Defaults the login info mock's special members and defines its wrappers once.
 */
#include "tests/support/fakes/login/MockLoginInfo.h"

namespace VRDA::Tests::Support {

MockLoginInfo::MockLoginInfo() = default;
MockLoginInfo::~MockLoginInfo() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockLoginInfo);
