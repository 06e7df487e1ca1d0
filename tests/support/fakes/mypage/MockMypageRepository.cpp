#include "tests/support/fakes/mypage/MockMypageRepository.h"

namespace VRDA::Tests::Support {

MockMypageRepository::MockMypageRepository() = default;
MockMypageRepository::~MockMypageRepository() = default;

}  // namespace VRDA::Tests::Support
