#pragma once

#include "platform/core/DateTime.h"

namespace VRDA::Domain::System {

// The game's wall time of an instant, of no zone kind: the time in Tokyo, UTC+9 all year, the zone in
// which the server's replies and the master data write their times without a zone. The game clock is
// based on it, so that those times compare with the clock as they stand on a device in any zone.
::Platform::DateTime WallTimeOf(::Platform::DateTime instant);

}  // namespace VRDA::Domain::System
