/*
 * Compiles MockEpisode's default constructor and destructor once, for tests to link against.
 */
#include "tests/support/fakes/story/MockEpisode.h"

namespace VRDA::Tests::Support {

MockEpisode::MockEpisode() = default;
MockEpisode::~MockEpisode() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockEpisode);
