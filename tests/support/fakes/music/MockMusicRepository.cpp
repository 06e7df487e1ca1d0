/*
 * Defaults the music repository mock's constructor and destructor and defines its gmock wrappers.
 */
#include "tests/support/fakes/music/MockMusicRepository.h"

namespace VRDA::Tests::Support {

MockMusicRepository::MockMusicRepository() = default;
MockMusicRepository::~MockMusicRepository() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockMusicRepository);
