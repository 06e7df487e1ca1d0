/*
 * Helpers the effect routines use to start skeleton animations and to wait on animations without
 * hanging the fight. SetNamedAnimation does the lookup and start, PlayOnceAndWait adds the wait
 * for completion, and WaitAnimatorFlag waits on a caller's condition under a time limit.
 */
#include "ui/scene/battle/bat002/effect/EffectWaits.h"

#include "platform/animation/AnimationWaits.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace VRDA::UI::Scene::Battle::BAT002::Effect {

namespace {
// In seconds, like the margin below, which is added only to a known state length.
constexpr float NO_LENGTH_BOUND = 5.0f;
constexpr float BOUND_MARGIN = 1.0f;
}  // namespace

Platform::Engine::Routine WaitAnimatorFlag(Platform::Animation::Animator* animator,
                                           std::function<bool()> waiting, std::string what) {
    using Mode = Platform::Animation::Animator::UpdateMode;
    float bound = NO_LENGTH_BOUND;
    bool unscaled = false;
    std::string state;
    if (animator != nullptr) {
        const Platform::Animation::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo();
        // A state of 0.8 s gives a limit of 1.8 s. Length 0 keeps the default.
        if (info.length > 0)
            bound = info.length + BOUND_MARGIN;
        // The limit has to run on the clock that drives the animator; otherwise slowed game time
        // would use it up before the state could end.
        unscaled = animator->GetUpdateMode() == Mode::UnscaledTime;
        state = info.shortName;
    }
    float elapsed = 0;
    while (waiting()) {
        // Tested after waiting(), so a wait that ends in the same frame as the limit counts as
        // finished and logs nothing.
        if (elapsed >= bound) {
            Platform::Log::Warning(Platform::Text::Format::Composite(
                "{0}: the state \"{1}\" did not end within {2} s; going on", what, state, bound));
            co_return;
        }
        co_yield Platform::Engine::Wait::NextFrame();
        elapsed +=
            unscaled ? Platform::Engine::Time::UnscaledDeltaTime() : Platform::Engine::Time::DeltaTime();
    }
}

std::shared_ptr<Platform::Animation::TrackEntry> SetNamedAnimation(
    Platform::Animation::SkeletonGraphic* skeleton, int track, std::string_view name, bool loop) {
    // Returns without a log line; only a usable skeleton that lacks the animation is logged.
    if (skeleton == nullptr || !skeleton->IsValid())
        return nullptr;
    const Platform::Animation::AnimationData* animation = skeleton->Data().FindAnimationExact(name);
    if (animation == nullptr) {
        Platform::Log::Debug(Platform::Text::Format::Composite(
            "no animation \"{0}\" on {1}", std::string(name), skeleton->GetGameObject().Name()));
        return nullptr;
    }
    return skeleton->State().SetAnimation(track, *animation, loop);
}

Platform::Engine::Routine PlayOnceAndWait(Platform::Animation::SkeletonGraphic* skeleton, int track,
                                          std::string name) {
    // A non-null entry also proves that skeleton is valid, so it can be dereferenced below.
    if (SetNamedAnimation(skeleton, track, name, false) == nullptr)
        co_return;
    Platform::Animation::AnimationWait done = Platform::Animation::WaitForCompletion(*skeleton, track);
    co_yield done.Yield();
}

Platform::Animation::SkeletonGraphic* SkeletonOf(Platform::Engine::GameObject* instance) {
    if (instance == nullptr)
        return nullptr;
    return instance->GetComponentInChildren<Platform::Animation::SkeletonGraphic>(true);
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::Effect
