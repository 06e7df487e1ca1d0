/*
 * Moves and fades panels in a coroutine loop that takes one step per frame. SlidePanel puts the
 * panel's activation before that loop and its deactivation after it.
 */
#include "ui/scene/common/FrameMotion.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"

namespace VRDA::UI::Scene::Common {

Platform::Engine::OwnedTask<void> RunFrameMotion(Platform::Engine::Component& owner, FrameMotion motion) {
    (void)owner;
    float elapsed = 0;
    while (elapsed < motion.time) {
        elapsed += Platform::Engine::Time::DeltaTime();
        // The clamp makes the last step land on the target although frames rarely add up to the
        // time: with 0.1 s and frames of 0.04 s, t runs 0.4, 0.8 and then 1 instead of 1.2.
        const float t = std::clamp(motion.time > 0 ? elapsed / motion.time : 1.0f, 0.0f, 1.0f);
        if (motion.transform != nullptr)
            motion.transform->SetLocalPosition(
                Platform::Engine::Vector3::Slerp(motion.basePos, motion.targetPos, t));
        if (motion.canvasGroup != nullptr)
            motion.canvasGroup->SetAlpha(motion.fromAlpha + (motion.toAlpha - motion.fromAlpha) * t);
        Platform::Engine::FrameWait wait =
            Platform::Engine::NextFrame(Platform::Engine::LoopTiming::LateUpdate);
        co_await wait;
    }
}

Platform::Engine::OwnedTask<void> SlidePanel(Platform::Engine::Component& owner,
                                             Platform::Engine::GameObject& panel,
                                             Platform::UI::CanvasGroup* canvasGroup, float time,
                                             Platform::Engine::Vector3 basePos,
                                             Platform::Engine::Vector3 targetPos, bool isShow) {
    if (isShow)
        panel.SetActive(true);
    // A slide starts from basePos even if an earlier one left the panel half-way, so it does not
    // continue from where the panel was.
    panel.GetTransform().SetLocalPosition(basePos);
    Platform::Task<void> move = RunFrameMotion(owner, {.transform = &panel.GetTransform(),
                                                       .basePos = basePos,
                                                       .targetPos = targetPos,
                                                       .canvasGroup = canvasGroup,
                                                       .fromAlpha = isShow ? 0.0f : 1.0f,
                                                       .toAlpha = isShow ? 1.0f : 0.0f,
                                                       .time = time});
    co_await move;
    // Waits for the motion so the fade-out is seen. Until then ActiveSelf still reads true, which
    // callers that toggle by it have to reckon with.
    if (!isShow)
        panel.SetActive(false);
}

}  // namespace VRDA::UI::Scene::Common
