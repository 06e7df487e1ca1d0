#include "tests/support/fakes/player/MockPlayer.h"

namespace VRDA::Tests::Support {

MockPlayer::MockPlayer() = default;
MockPlayer::~MockPlayer() = default;

}  // namespace VRDA::Tests::Support
