/*
 * Waits for an animation to end or an event to come, with a bound on how long that may take. A
 * WaitFor function builds a watch, which notes the clocks and adds any observer at once, and
 * AnimationWait shares that watch with the frame loop. The loop calls Check until it answers true;
 * subclasses supply the condition, what plays now and how to take the observer back. The end is
 * recorded once in the watch, so a task, a routine and End() read the same result.
 */
#include "platform/animation/AnimationWaits.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Platform::Animation {

namespace detail {

// What one wait watches. Every read of the object goes through its weak handle first: a wait may
// outlive its object by any number of frames.
class AnimationWatch {
public:
    AnimationWatch(const AnimationWatch&) = delete;
    AnimationWatch& operator=(const AnimationWatch&) = delete;
    virtual ~AnimationWatch() = default;

    // True once the wait is over; then the same answer every time.
    bool Check();
    std::optional<AnimationWaitEnd> End() const noexcept { return m_end; }

protected:
    // What plays now: a name for the log and the bound, and its length in seconds of the clock
    // the animation runs on (0 or less: nothing with a length).
    struct Playing {
        std::string name;
        double seconds = 0;
    };

    // Both clocks are noted because Unscaled() is virtual and the subclass is not built yet at
    // this point; Check picks one later.
    explicit AnimationWatch(Engine::Component& object)
        : m_object(&object),
          m_scaledStart(Engine::Time::ScaledTime()),
          m_unscaledStart(Engine::Time::UnscaledTime()) {}

    // Called only while the object lives.
    virtual bool Reached() = 0;
    virtual Playing Current() const = 0;
    virtual bool Unscaled() const { return false; }
    virtual std::string Awaited(const Playing& playing) const = 0;
    // Takes back what the wait set on the object; only while it lives.
    virtual void Detach() {}

    bool Alive() const noexcept { return static_cast<bool>(m_object); }
    Engine::Component& Object() const { return *m_object; }
    // For the subclasses' destructors.
    void DetachIfAlive() {
        if (Alive() && !m_detached) {
            // Set before Detach so that it runs once at most: Finish and later the subclass's
            // destructor both come through here.
            m_detached = true;
            Detach();
        }
    }

private:
    void Finish(AnimationWaitEnd end) {
        m_end = end;
        DetachIfAlive();
    }

    Engine::WeakRef<Engine::Component> m_object;
    double m_scaledStart;
    double m_unscaledStart;
    double m_bound = 0;
    std::vector<std::string> m_seen;
    std::optional<AnimationWaitEnd> m_end;
    bool m_detached = false;
};

// The order matters. A recorded end comes first, so the answer stays the same; then the weak
// handle, since all that follows reads the object; then the condition, so an animation that
// finishes just as its bound passes still counts as Reached.
bool AnimationWatch::Check() {
    if (m_end)
        return true;
    if (!Alive()) {
        m_end = AnimationWaitEnd::Destroyed;
        return true;
    }
    if (Reached()) {
        Finish(AnimationWaitEnd::Reached);
        return true;
    }
    const bool unscaled = Unscaled();
    const double elapsed = unscaled ? Engine::Time::UnscaledTime() - m_unscaledStart
                                    : Engine::Time::ScaledTime() - m_scaledStart;
    const Playing playing = Current();
    // Each name extends the bound once, so a state that keeps restarting cannot push it on for
    // ever. A first state of 2 s sets it to 3; another of 1.5 s first seen at 2.5 raises it to 2.5
    // + 1.5 + 1 = 5.
    if (std::find(m_seen.begin(), m_seen.end(), playing.name) == m_seen.end()) {
        m_seen.push_back(playing.name);
        m_bound = std::max(m_bound, elapsed + (playing.seconds > 0 ? playing.seconds + 1 : 5));
    }
    if (elapsed < m_bound)
        return false;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", m_bound);
    Log::Warning("An animation wait ended at its bound of " + std::string(seconds) + " s" +
                 (unscaled ? " unscaled" : "") + ": " + Object().GetGameObject().Path() + " " +
                 Awaited(playing));
    Finish(AnimationWaitEnd::TimedOut);
    return true;
}

namespace {

// A length of 3 at speed 1.5 takes 2 s. At a speed of zero or less the plain length is used, which
// keeps the bound finite.
double AtSpeed(double length, double speed) {
    return speed > 0 ? length / speed : length;
}

std::string Named(const std::string& name) {
    return name.empty() ? "(none)" : name;
}

// Polls layer 0 and leaves nothing on the animator, so it needs no Detach. It reads whichever
// state is current at the check, not the one that played at the call.
class StateEndWatch : public AnimationWatch {
public:
    explicit StateEndWatch(Animator& animator) : AnimationWatch(animator), m_animator(&animator) {}

protected:
    Animator& Target() const { return *m_animator; }

    bool Reached() override {
        const AnimatorStateInfo info = Target().GetCurrentAnimatorStateInfo(0);
        // Animator does not wrap the normalised time, so a looping state meets this after its
        // first pass. The path is empty when there is no state.
        return !info.fullPath.empty() && info.normalizedTime >= 1;
    }
    Playing Current() const override {
        const AnimatorStateInfo info = Target().GetCurrentAnimatorStateInfo(0);
        if (info.fullPath.empty())
            return {};
        double speed = Target().Speed();
        if (const AnimatorControllerData* data = Target().Controller()) {
            if (const AnimatorStateData* state = data->Find(info.shortName))
                speed *= state->speed;
        }
        return {info.shortName, AtSpeed(info.length, speed)};
    }
    bool Unscaled() const override { return Target().GetUpdateMode() == Animator::UpdateMode::UnscaledTime; }
    std::string Awaited(const Playing& playing) const override {
        if (playing.name.empty())
            return "has no state to end";
        return "state " + playing.name + " did not reach its end";
    }

private:
    // Valid while the watch's weak handle says the object lives.
    Animator* m_animator;
};

// The observer sets a shared flag and the frame check reads it, so an event that fires between two
// checks is not lost. The bound still comes from the states that play, through the inherited
// Current.
class AnimatorEventWatch : public StateEndWatch {
public:
    AnimatorEventWatch(Animator& animator, std::string function)
        : StateEndWatch(animator), m_function(std::move(function)), m_fired(std::make_shared<bool>(false)) {
        // The lambda owns its flag and name and does not touch the watch. It copies m_function
        // because the parameter has been moved from.
        m_observer =
            animator.AddEventObserver([fired = m_fired, function = m_function](const StateEvent& event) {
                if (event.function == function)
                    *fired = true;
            });
    }
    // Called here because in the base destructor the override of Detach could no longer be
    // reached.
    ~AnimatorEventWatch() override { DetachIfAlive(); }

protected:
    bool Reached() override { return *m_fired; }
    std::string Awaited(const Playing& playing) const override {
        return "event " + m_function + " did not come (state " + Named(playing.name) + ")";
    }
    void Detach() override { Target().RemoveEventObserver(m_observer); }

private:
    std::string m_function;
    std::shared_ptr<bool> m_fired;
    std::uint64_t m_observer = 0;
};

// A skeleton component: the player is the same object as the component.
class SkeletonWatch : public AnimationWatch {
public:
    SkeletonWatch(Engine::Component& component, SkeletonPlayer& player, int track, std::string event)
        : AnimationWatch(component),
          m_player(&player),
          m_track(track),
          m_event(std::move(event)),
          m_fired(std::make_shared<bool>(false)) {
        // With no state to observe the flag stays false, and the wait ends only by its bound or
        // with the object.
        if (!player.IsValid())
            return;
        AnimationState& state = player.State();
        const std::shared_ptr<TrackEntry> entry = state.GetCurrent(track);
        m_state = &state;
        // Held weakly, the entry is not kept alive, and a later one at the same address cannot
        // pass for it. If another animation takes the track first, the awaited completion does not
        // come and the bound ends the wait.
        m_observer = state.AddObserver([fired = m_fired, awaited = std::weak_ptr<TrackEntry>(entry), track,
                                        name = m_event](TrackEntry& each, const EventData* event) {
            if (each.trackIndex != track)
                return;
            if (name.empty() ? event == nullptr && awaited.lock().get() == &each
                             : event != nullptr && event->name == name)
                *fired = true;
        });
    }
    ~SkeletonWatch() override { DetachIfAlive(); }

protected:
    bool Reached() override { return *m_fired; }
    Playing Current() const override {
        if (!m_player->IsValid())
            return {};
        const std::shared_ptr<TrackEntry> entry = m_player->State().GetCurrent(m_track);
        if (!entry || entry->IsEmpty())
            return {};
        // The speeds of the component, the state and the entry multiply: at 0.5, 1 and 1 an
        // animation of 2 s counts as 4.
        const double speed =
            static_cast<double>(m_player->TimeScale()) * m_player->State().TimeScale() * entry->timeScale;
        return {entry->animation->name, AtSpeed(entry->animation->duration, speed)};
    }
    std::string Awaited(const Playing& playing) const override {
        const std::string on = " on track " + std::to_string(m_track);
        if (m_event.empty() && playing.name.empty())
            return "has no animation" + on + " to complete";
        if (m_event.empty())
            return "animation " + playing.name + on + " did not complete";
        return "event " + m_event + " did not come (animation " + Named(playing.name) + on + ")";
    }
    // m_state may point to a state that is gone by now, so its address is compared before it is
    // used.
    void Detach() override {
        // A new skeleton brings a new state, which never held the observer.
        if (m_state && m_player->IsValid() && &m_player->State() == m_state)
            m_state->RemoveObserver(m_observer);
    }

private:
    SkeletonPlayer* m_player;
    int m_track;
    std::string m_event;  // empty: the completion of the entry playing at the call
    std::shared_ptr<bool> m_fired;
    AnimationState* m_state = nullptr;
    std::uint64_t m_observer = 0;
};

}  // namespace
}  // namespace detail

// The lambda has its own share of the watch, so moving the AnimationWait leaves the condition
// valid.
AnimationWait::AnimationWait(std::shared_ptr<detail::AnimationWatch> watch, CancellationToken token,
                             Engine::LoopTiming timing)
    : m_watch(watch),
      m_wait(Engine::WaitUntil([watch] { return watch->Check(); }, std::move(token), timing)) {}

AnimationWaitEnd AnimationWait::await_resume() const {
    // Runs first: if it throws, no end is answered. Destroyed stands in when the wait resumes with
    // no end recorded.
    m_wait.await_resume();
    return m_watch->End().value_or(AnimationWaitEnd::Destroyed);
}

namespace {
// Taken by value, the wait lives in the coroutine's frame and does not depend on the object AsTask
// was called on.
Task<AnimationWaitEnd> AwaitAnimationWait(AnimationWait wait) {
    co_return co_await wait;
}
}  // namespace

Task<AnimationWaitEnd> AnimationWait::AsTask() && {
    return AwaitAnimationWait(std::move(*this));
}

Engine::YieldInstruction AnimationWait::Yield() const {
    // Holds the watch alone, so a routine can go on after the AnimationWait is gone; the token
    // given at the call plays no part here.
    return Engine::Wait::Until([watch = m_watch] { return watch->Check(); });
}

std::optional<AnimationWaitEnd> AnimationWait::End() const {
    return m_watch->End();
}

AnimationWait WaitForStateEnd(Animator& animator, CancellationToken token, Engine::LoopTiming timing) {
    // The watch is built before anything is awaited, so the bound counts from this call and not
    // from the co_await.
    return AnimationWait(std::make_shared<detail::StateEndWatch>(animator), std::move(token), timing);
}

AnimationWait WaitForEvent(Animator& animator, std::string function, CancellationToken token,
                           Engine::LoopTiming timing) {
    return AnimationWait(std::make_shared<detail::AnimatorEventWatch>(animator, std::move(function)),
                         std::move(token), timing);
}

AnimationWait WaitForCompletion(SkeletonAnimation& skeleton, int track, CancellationToken token,
                                Engine::LoopTiming timing) {
    return AnimationWait(std::make_shared<detail::SkeletonWatch>(skeleton, skeleton, track, ""),
                         std::move(token), timing);
}

AnimationWait WaitForCompletion(SkeletonGraphic& skeleton, int track, CancellationToken token,
                                Engine::LoopTiming timing) {
    return AnimationWait(std::make_shared<detail::SkeletonWatch>(skeleton, skeleton, track, ""),
                         std::move(token), timing);
}

AnimationWait WaitForEvent(SkeletonAnimation& skeleton, std::string name, int track, CancellationToken token,
                           Engine::LoopTiming timing) {
    // An event of this name counts from whatever entry plays on the track by then, not just the
    // one playing at the call.
    return AnimationWait(std::make_shared<detail::SkeletonWatch>(skeleton, skeleton, track, std::move(name)),
                         std::move(token), timing);
}

AnimationWait WaitForEvent(SkeletonGraphic& skeleton, std::string name, int track, CancellationToken token,
                           Engine::LoopTiming timing) {
    return AnimationWait(std::make_shared<detail::SkeletonWatch>(skeleton, skeleton, track, std::move(name)),
                         std::move(token), timing);
}

}  // namespace Platform::Animation
