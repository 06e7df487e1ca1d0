#pragma once

#include <exception>
#include <functional>
#include <vector>

#include "platform/engine/Routine.h"

namespace KestroFramework {

// One routine that hands over each of routines in index order, each running to its end before the
// next one's first step. A routine that raises is logged and ends alone: the next one still runs,
// so one fault never stops a sequence such as the boot. An empty list ends at once.
Platform::Engine::Routine CombineCoroutines(std::vector<Platform::Engine::Routine> routines);

// Runs routine to its end. When it raises, the error is logged and recover is called with it, so a
// state machine can reset its guards and report a failure instead of staying busy for ever.
Platform::Engine::Routine RunWithRecovery(Platform::Engine::Routine routine,
                                          std::function<void(std::exception_ptr)> recover);

}  // namespace KestroFramework
