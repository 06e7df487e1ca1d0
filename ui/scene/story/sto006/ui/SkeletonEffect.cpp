/*
 * Plays a named animation once on a skeleton widget, either for a caller that waits on the task or
 * on its own with the object destroyed afterwards. The widget needs its data from SetSkeletonData
 * first, because RunAnimation ends at once on a graphic that is not valid.
 */
#include "ui/scene/story/sto006/ui/SkeletonEffect.h"

#include "platform/animation/AnimationWaits.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

void SkeletonEffect::SetSkeletonData(std::shared_ptr<const Platform::Animation::SkeletonData> data) {
    if (m_skeletonGraphic == nullptr || m_skeletonGraphic->IsValid() || !data) {
        return;
    }
    m_skeletonGraphic->Initialize(std::move(data));
}

Platform::Engine::OwnedTask<void> SkeletonEffect::RunAnimation(std::string name, float timeScale) {
    Platform::Animation::SkeletonGraphic* graphic = m_skeletonGraphic;
    if (graphic == nullptr || !graphic->IsValid() || graphic->Data().FindAnimationExact(name) == nullptr) {
        co_return;
    }
    GetGameObject().SetActive(true);
    Platform::Animation::AnimationState& state = graphic->State();
    // The time scale belongs to the widget's whole state, not to this one animation, so the old
    // value is put back after the wait.
    const float remembered = state.TimeScale();
    state.SetTimeScale(timeScale);
    state.SetAnimation(0, name, false);
    // Waits on track 0, the one just set, so it has to come after SetAnimation.
    Platform::Animation::AnimationWait done = Platform::Animation::WaitForCompletion(*graphic, 0);
    co_await done;
    state.SetTimeScale(remembered);
}

void SkeletonEffect::RunAnimationNoWait(std::string name, float timeScale) {
    RunThenDestroy(std::move(name), timeScale);
}

Platform::Engine::OwnedTask<void> SkeletonEffect::RunThenDestroy(std::string name, float timeScale) {
    Platform::Task<void> running = RunAnimation(std::move(name), timeScale);
    co_await running;
    // Also reached when RunAnimation returned early, so the object goes even if nothing was
    // played.
    Destroy();
}

void SkeletonEffect::Destroy() {
    Platform::Engine::Destroy(&GetGameObject());
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
