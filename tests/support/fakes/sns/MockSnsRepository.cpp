/*
 * Compiles MockSnsRepository's default constructor and destructor once, for tests to link against.
 */
#include "tests/support/fakes/sns/MockSnsRepository.h"

namespace VRDA::Tests::Support {

MockSnsRepository::MockSnsRepository() = default;
MockSnsRepository::~MockSnsRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockSnsRepository);
