/*
 * Compiles MockPlayer's default constructor and destructor once, for all tests to link against.
 */
#include "tests/support/fakes/player/MockPlayer.h"

namespace VRDA::Tests::Support {

MockPlayer::MockPlayer() = default;
MockPlayer::~MockPlayer() = default;

}  // namespace VRDA::Tests::Support

VRDA_DEFINE_MOCK_WRAPPERS(VRDA::Tests::Support::MockPlayer);
