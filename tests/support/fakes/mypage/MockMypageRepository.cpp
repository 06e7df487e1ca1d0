/*
 * Defines the home screen repository mock's constructor, destructor and wrappers in a single unit.
 */
#include "tests/support/fakes/mypage/MockMypageRepository.h"

namespace VRDA::Tests::Support {

MockMypageRepository::MockMypageRepository() = default;
MockMypageRepository::~MockMypageRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockMypageRepository);
