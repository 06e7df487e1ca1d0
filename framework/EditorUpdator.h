#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

#include "framework/ICoroutineUpdater.h"

namespace KestroFramework {

// The dispatcher of a process without a frame loop (tools): whoever owns the process pumps it with
// Update(), and each pump counts as one frame. Routines committed before a pump take their first
// step in it; each running routine takes one step per pump (a wait on a condition or a task holds it
// until that is met). Destroy does nothing.
class EditorUpdator final : public ICoroutineUpdater {
public:
    EditorUpdator() = default;

    void Commit(Platform::Engine::Routine routine) override;
    void Commit(std::vector<Platform::Engine::Routine> routines) override;
    void Destroy() override {}

    void Update();

    std::size_t ReadyCount() const;
    std::size_t RunningCount() const noexcept { return m_running.size(); }
    std::size_t FinishedCount() const noexcept { return m_finished; }

private:
    // Steps routine once; false when it has ended (raised included).
    static bool Step(Platform::Engine::Routine& routine);
    static bool IsHeld(const Platform::Engine::Routine& routine);

    mutable std::mutex m_mutex;
    std::vector<Platform::Engine::Routine> m_ready;
    std::vector<Platform::Engine::Routine> m_running;
    std::size_t m_finished = 0;
};

}  // namespace KestroFramework
