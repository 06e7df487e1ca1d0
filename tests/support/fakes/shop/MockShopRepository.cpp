/*
 * Compiles MockShopRepository's default constructor and destructor once, shared by the tests that
 * link them.
 */
#include "tests/support/fakes/shop/MockShopRepository.h"

namespace VRDA::Tests::Support {

MockShopRepository::MockShopRepository() = default;
MockShopRepository::~MockShopRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockShopRepository);
