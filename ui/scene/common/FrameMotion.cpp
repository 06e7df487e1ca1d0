#include "ui/scene/common/FrameMotion.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"

namespace VRDA::UI::Scene::Common {

Platform::Engine::OwnedTask<void> RunFrameMotion(Platform::Engine::Component& owner, FrameMotion motion) {
    (void)owner;
    float elapsed = 0;
    while (elapsed < motion.time) {
        elapsed += Platform::Engine::Time::DeltaTime();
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

}  // namespace VRDA::UI::Scene::Common
