/*
 * Holds the compiled default constructor and destructor of MockPossessionItemRepository, so
 * including its header does not generate them again.
 */
#include "tests/support/fakes/possessionitem/MockPossessionItemRepository.h"

namespace VRDA::Tests::Support {

MockPossessionItemRepository::MockPossessionItemRepository() = default;
MockPossessionItemRepository::~MockPossessionItemRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockPossessionItemRepository);
