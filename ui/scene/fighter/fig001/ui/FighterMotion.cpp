/*
 * Interpolates a transform's position and a canvas group's alpha from one clock, skipping
 * whichever target is null; with a duration of zero or less the loop never runs and neither is
 * touched.
 */
#include "ui/scene/fighter/fig001/ui/FighterMotion.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"

namespace VRDA::UI::Scene::Fighter::FIG001::UI {

Platform::Engine::OwnedTask<void> RunFighterSlide(Platform::Engine::Component& owner, FighterSlide slide) {
    (void)owner;
    float elapsed = 0;
    while (elapsed < slide.duration) {
        elapsed += Platform::Engine::Time::DeltaTime();
        // With a duration of 0.2 and 0.05 elapsed, t is 0.25, so a slide from x -1000 to 0 stands
        // at -750.
        const float t = std::clamp(elapsed / slide.duration, 0.0f, 1.0f);
        if (slide.transform)
            slide.transform->SetLocalPosition(Platform::Engine::Vector3::Lerp(slide.from, slide.to, t));
        if (slide.canvasGroup)
            slide.canvasGroup->SetAlpha(slide.fromAlpha + (slide.toAlpha - slide.fromAlpha) * t);
        auto frame = Platform::Engine::NextFrame(Platform::Engine::LoopTiming::LateUpdate);
        co_await frame;
    }
}

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
