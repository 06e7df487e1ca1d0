#pragma once

#include <vector>

#include "platform/engine/Routine.h"

namespace KestroFramework {

// Runs the framework's routines on the main thread, once per frame.
class ICoroutineUpdater {
public:
    virtual ~ICoroutineUpdater() = default;

    // Any thread may commit; the routine takes its first step on a later frame.
    virtual void Commit(Platform::Engine::Routine routine) = 0;
    // The routines run one after the other, in order, each to its end before the next one starts.
    virtual void Commit(std::vector<Platform::Engine::Routine> routines) = 0;
    // Stops every running routine; those still waiting never start.
    virtual void Destroy() = 0;
};

}  // namespace KestroFramework
