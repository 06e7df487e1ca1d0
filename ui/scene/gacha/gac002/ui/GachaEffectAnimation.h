#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"
#include "platform/engine/Routine.h"

namespace VRDA::UI::Scene::Gacha::GAC002::UI {

// An animated object of the draw presentation that tells the panel when one of its clips has ended:
// the clip's OnFinishAnime event hands the state of layer 0 to the registered callback.
class GachaEffectAnimation : public Platform::Engine::Component {
public:
    using FinishAnimeCallback = std::function<Platform::Task<void>(Platform::Animation::AnimatorStateInfo)>;

    static constexpr const char* FINISH_ANIME_EVENT = "OnFinishAnime";

    // Called by the template builder before the object awakens.
    void SetAnimator(Platform::Animation::Animator* animator);
    Platform::Animation::Animator* GetAnimator() const noexcept { return m_animator; }

    Platform::Animation::AnimatorStateInfo GetAnimatorStateInfo() const;
    void RegisterFinishAnimeCallback(FinishAnimeCallback callback) {
        m_onFinishAnimeCallback = std::move(callback);
    }
    bool ActiveInHierarchy() const;
    void SetActive(bool isActive);
    void SetTrigger(std::string_view triggerName);
    // The same, for a trigger that leads to a clip whose end the presentation waits for: should the
    // clip never send its end event, the end is reported once the bounded animation wait gives up
    // (which logs it), so the presentation never stands still.
    void SetTriggerAwaitingEnd(std::string_view triggerName);

    // The clip's end event.
    Platform::Engine::OwnedTask<void> OnFinishAnime();

private:
    Platform::Engine::Routine WatchEnd(std::uint64_t watch);

    Platform::Animation::Animator* m_animator = nullptr;
    FinishAnimeCallback m_onFinishAnimeCallback;
    // Only the latest watch may report a missing end.
    std::uint64_t m_watch = 0;
};

}  // namespace VRDA::UI::Scene::Gacha::GAC002::UI
