#include "tests/support/fakes/possessionitem/MockPossessionItemRepository.h"

namespace VRDA::Tests::Support {

MockPossessionItemRepository::MockPossessionItemRepository() = default;
MockPossessionItemRepository::~MockPossessionItemRepository() = default;

}  // namespace VRDA::Tests::Support
