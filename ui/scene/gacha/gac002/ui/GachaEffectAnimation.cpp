/*
 * Drives an animator through triggers and reports the end of a clip to one registered callback.
 * The report comes from the clip's own event or, for a trigger sent through SetTriggerAwaitingEnd,
 * from a watch coroutine whose wait timed out; both go through OnFinishAnime. A counter marks the
 * newest watch, so an older one that times out late reports nothing.
 */
#include "ui/scene/gacha/gac002/ui/GachaEffectAnimation.h"

#include "platform/animation/AnimationWaits.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace VRDA::UI::Scene::Gacha::GAC002::UI {

void GachaEffectAnimation::SetAnimator(Platform::Animation::Animator* animator) {
    m_animator = animator;
    if (m_animator) {
        m_animator->RegisterEventHandler(FINISH_ANIME_EVENT, [this](const auto&) { (void)OnFinishAnime(); });
    }
}

Platform::Animation::AnimatorStateInfo GachaEffectAnimation::GetAnimatorStateInfo() const {
    return m_animator ? m_animator->GetCurrentAnimatorStateInfo(0) : Platform::Animation::AnimatorStateInfo{};
}

bool GachaEffectAnimation::ActiveInHierarchy() const {
    return GetGameObject().ActiveInHierarchy();
}

void GachaEffectAnimation::SetActive(bool isActive) {
    GetGameObject().SetActive(isActive);
}

void GachaEffectAnimation::SetTrigger(std::string_view triggerName) {
    if (m_animator) {
        m_animator->SetTrigger(triggerName);
    }
}

void GachaEffectAnimation::SetTriggerAwaitingEnd(std::string_view triggerName) {
    SetTrigger(triggerName);
    // With m_watch at 4, this call makes it 5 and its watch carries 5; a second call makes it 6,
    // and the first watch then finds 5 != 6 and stays silent.
    const std::uint64_t watch = ++m_watch;
    if (m_animator && ActiveInHierarchy()) {
        StartCoroutine(WatchEnd(watch));
    }
}

Platform::Engine::Routine GachaEffectAnimation::WatchEnd(std::uint64_t watch) {
    Platform::Animation::AnimationWait ending =
        Platform::Animation::WaitForEvent(*m_animator, FINISH_ANIME_EVENT);
    co_yield ending.Yield();
    if (watch == m_watch && ending.End() == Platform::Animation::AnimationWaitEnd::TimedOut) {
        Platform::Log::Warning("the draw presentation's clip " + GetAnimatorStateInfo().shortName + " on " +
                               GetGameObject().Name() + " sent no end; it is taken as ended");
        (void)OnFinishAnime();
    }
}

Platform::Engine::OwnedTask<void> GachaEffectAnimation::OnFinishAnime() {
    const Platform::Animation::AnimatorStateInfo state = GetAnimatorStateInfo();
    if (m_onFinishAnimeCallback) {
        // The copy lives in the coroutine's frame, so a callback registered during the wait cannot
        // destroy the closure still running.
        const FinishAnimeCallback callback = m_onFinishAnimeCallback;
        Platform::Task<void> finishing = callback(state);
        co_await finishing;
    }
}

}  // namespace VRDA::UI::Scene::Gacha::GAC002::UI
