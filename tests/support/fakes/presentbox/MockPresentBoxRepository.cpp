/*
 * Compiles MockPresentBoxRepository's default constructor and destructor once, leaving tests to
 * link against that one copy.
 */
#include "tests/support/fakes/presentbox/MockPresentBoxRepository.h"

namespace VRDA::Tests::Support {

MockPresentBoxRepository::MockPresentBoxRepository() = default;
MockPresentBoxRepository::~MockPresentBoxRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockPresentBoxRepository);
