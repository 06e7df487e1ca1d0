#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/FrameClock.h"
#include "platform/engine/Routine.h"

namespace Platform::Engine {

class Component;

// Steps the routines started on components: the first step inside the start, then one step
// whenever the wait it yielded is over (in the update phase, or at the end of the frame for
// Wait::EndOfFrame).
class RoutineRunner {
public:
    explicit RoutineRunner(const FrameClock& clock) : m_clock(clock) {}
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Throws InvalidOperationException when the owner is destroyed or inactive in the hierarchy.
    RoutineHandle Start(Component& owner, Routine routine);
    // Stops at once, or right after the current step when the routine stops itself.
    void Stop(const std::shared_ptr<detail::RoutineState>& state);
    void StopAll(Component& owner);

    // The update phase's pass over the routines whose wait may be over.
    void RunWaits();
    void RunEndOfFrame();
    // Stops every parked routine; answers whether there were any.
    bool StopParked();

    std::size_t RunningCount() const noexcept { return m_running; }

private:
    // One step, whose failure is kept in the state: answers whether the routine yielded a wait.
    static bool RunStep(detail::RoutineState& state) noexcept;
    void Step(std::shared_ptr<detail::RoutineState>&& state);
    // After a step: the routine ends, or is parked on its wait, stepping again while that wait is
    // already over.
    void Settle(std::shared_ptr<detail::RoutineState>&& state, bool yielded);
    bool IsOver(detail::RoutineState& state, detail::WaitCheck check) const;
    bool IsOver(const YieldInstruction& wait, const detail::WaitStart& parked, detail::WaitCheck check) const;
    void Finish(detail::RoutineState& state, RoutineStatus status);
    void Fault(detail::RoutineState& state, std::exception_ptr error, const char* what);

    const FrameClock& m_clock;
    std::vector<std::shared_ptr<detail::RoutineState>> m_waiting;
    std::vector<std::shared_ptr<detail::RoutineState>> m_atEndOfFrame;
    std::vector<std::shared_ptr<detail::RoutineState>> m_endOfFrameScratch;
    // Where a routine waiting for the next frame is parked: the waiting list, or during its pass
    // the routines parked in that pass, which go behind the kept ones.
    std::vector<std::shared_ptr<detail::RoutineState>> m_parkedInPass;
    std::vector<std::shared_ptr<detail::RoutineState>>* m_parkInto = &m_waiting;
    std::size_t m_running = 0;
    bool m_endedInPass = false;
};

}  // namespace Platform::Engine
