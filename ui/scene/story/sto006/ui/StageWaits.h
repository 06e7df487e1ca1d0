#pragma once

#include <functional>
#include <memory>

#include "platform/async/Task.h"
#include "platform/engine/FrameWaits.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

// A wait for an animation that belongs to an object which may go before it ends (a character, a
// mark, a portrait): it ends when the task has ended in whatever way, so the object's going never
// cancels the row that waits on it. Checked at once, then at the end of each frame.
inline Platform::Engine::FrameWait UntilEnded(Platform::Task<void> task) {
    std::function<bool()> ended = [task = std::move(task)] { return task.IsCompleted(); };
    return Platform::Engine::WaitUntil(std::move(ended), {}, Platform::Engine::LoopTiming::EndOfFrame);
}

// A wait for a flag that a callback raises.
inline Platform::Engine::FrameWait UntilRaised(std::shared_ptr<bool> flag) {
    std::function<bool()> raised = [flag = std::move(flag)] { return *flag; };
    return Platform::Engine::WaitUntil(std::move(raised), {}, Platform::Engine::LoopTiming::EndOfFrame);
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
