#include "tests/support/fakes/player/MockUserInfo.h"

namespace VRDA::Tests::Support {

MockUserInfo::MockUserInfo() = default;
MockUserInfo::~MockUserInfo() = default;

}  // namespace VRDA::Tests::Support
