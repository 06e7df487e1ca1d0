#include "tests/support/fakes/login/MockLoginInfo.h"

namespace VRDA::Tests::Support {

MockLoginInfo::MockLoginInfo() = default;
MockLoginInfo::~MockLoginInfo() = default;

}  // namespace VRDA::Tests::Support
