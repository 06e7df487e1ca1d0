/*
 * Gives the event repository mock its constructor, destructor and wrapper definitions in one
 * place.
 */
#include "tests/support/fakes/event/MockEventRepository.h"

namespace VRDA::Tests::Support {

MockEventRepository::MockEventRepository() = default;
MockEventRepository::~MockEventRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockEventRepository);
