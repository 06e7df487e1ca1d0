#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/Routine.h"

namespace Platform::Animation {

class Animator;
class SkeletonAnimation;
class SkeletonGraphic;

namespace detail {
class AnimationWatch;
}

// How a bounded animation wait ended.
enum class AnimationWaitEnd {
    Reached,    // the state reached its end, or the event or completion came
    TimedOut,   // the bound passed first (logged, naming the object and the state)
    Destroyed,  // the object went first; nothing of it was touched after
};

// A wait on an animation that content may never finish: a state that is missing, or one that
// starts itself again before its end, or an event that never comes. It ends at the latest when
// the length of the state (or animation) playing at the call, plus one second, has passed in the
// clock the animation runs on (scaled or unscaled); five seconds when nothing with a length plays.
// A state the animator moves on to that the wait had not yet seen adds its own length to the
// bound, so a wait begun just before a transition is not cut short.
//
// From a task:      AnimationWait closing = WaitForStateEnd(*animator);
//                   const AnimationWaitEnd end = co_await closing;
// From a routine:   AnimationWait closing = WaitForStateEnd(*animator);
//                   co_yield closing.Yield();   // then closing.End()
// Checked at the call, then once per frame in the given phase (after every LateUpdate unless
// told). A cancelled token ends an awaiting task as cancelled, like every frame-loop wait.
class AnimationWait {
public:
    AnimationWait(AnimationWait&&) noexcept = default;
    AnimationWait& operator=(AnimationWait&&) = delete;

    bool await_ready() { return m_wait.await_ready(); }
    void await_suspend(std::coroutine_handle<> handle) { m_wait.await_suspend(handle); }
    AnimationWaitEnd await_resume() const;

    Task<AnimationWaitEnd> AsTask() &&;
    // The same wait for a routine to yield; End() tells how it ended.
    Engine::YieldInstruction Yield() const;
    // How the wait ended; empty until it has.
    std::optional<AnimationWaitEnd> End() const;

private:
    AnimationWait(std::shared_ptr<detail::AnimationWatch> watch, CancellationToken token,
                  Engine::LoopTiming timing);

    friend AnimationWait WaitForStateEnd(Animator&, CancellationToken, Engine::LoopTiming);
    friend AnimationWait WaitForEvent(Animator&, std::string, CancellationToken, Engine::LoopTiming);
    friend AnimationWait WaitForCompletion(SkeletonAnimation&, int, CancellationToken, Engine::LoopTiming);
    friend AnimationWait WaitForCompletion(SkeletonGraphic&, int, CancellationToken, Engine::LoopTiming);
    friend AnimationWait WaitForEvent(SkeletonAnimation&, std::string, int, CancellationToken,
                                      Engine::LoopTiming);
    friend AnimationWait WaitForEvent(SkeletonGraphic&, std::string, int, CancellationToken,
                                      Engine::LoopTiming);

    std::shared_ptr<detail::AnimationWatch> m_watch;
    Engine::FrameWait m_wait;
};

// Until the current state of layer 0 has a normalised time of 1 or more.
AnimationWait WaitForStateEnd(Animator& animator, CancellationToken token = {},
                              Engine::LoopTiming timing = Engine::LoopTiming::LateUpdate);
// Until a state event calling function fires (after its handler, which stays as registered).
AnimationWait WaitForEvent(Animator& animator, std::string function, CancellationToken token = {},
                           Engine::LoopTiming timing = Engine::LoopTiming::LateUpdate);
// Until the animation playing on track at the call completes its first pass.
AnimationWait WaitForCompletion(SkeletonAnimation& skeleton, int track = 0, CancellationToken token = {},
                                Engine::LoopTiming timing = Engine::LoopTiming::LateUpdate);
AnimationWait WaitForCompletion(SkeletonGraphic& skeleton, int track = 0, CancellationToken token = {},
                                Engine::LoopTiming timing = Engine::LoopTiming::LateUpdate);
// Until an event of that name fires on track (after the callbacks, which stay as set).
AnimationWait WaitForEvent(SkeletonAnimation& skeleton, std::string name, int track = 0,
                           CancellationToken token = {},
                           Engine::LoopTiming timing = Engine::LoopTiming::LateUpdate);
AnimationWait WaitForEvent(SkeletonGraphic& skeleton, std::string name, int track = 0,
                           CancellationToken token = {},
                           Engine::LoopTiming timing = Engine::LoopTiming::LateUpdate);

}  // namespace Platform::Animation
