#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/async/ResumeHandle.h"
#include "platform/engine/FrameWaits.h"

namespace Platform::Engine {

// The tasks parked on frame-loop waits, one queue per phase of the frame.
class WaitQueues {
public:
    void Park(LoopTiming timing, ResumeHandle handle, FrameWait* wait);
    // Resumes, in the order parked, every task of the phase whose wait is over. A resumed task
    // that waits again in the same phase joins the end of the queue and is looked at in this pass.
    void Run(LoopTiming timing);
    // Drops every parked task (their tasks end cancelled); answers whether there were any.
    bool DropAll();
    std::size_t Count() const;

private:
    struct Parked {
        ResumeHandle handle;
        FrameWait* wait = nullptr;
    };

    static constexpr std::size_t PHASES = 4;
    std::array<std::vector<Parked>, PHASES> m_queues;
};

}  // namespace Platform::Engine
