#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Animation {
class SkeletonData;
class SkeletonGraphic;
}  // namespace Platform::Animation

namespace VRDA::UI::Scene::Story::STO006::UI {

// One skeletal animation played once where it stands: the emotion marks and the screen effects.
class SkeletonEffect final : public Platform::Engine::Component {
public:
    void SetGraphic(Platform::Animation::SkeletonGraphic* graphic) noexcept { m_skeletonGraphic = graphic; }
    Platform::Animation::SkeletonGraphic* Graphic() const noexcept { return m_skeletonGraphic; }

    // Builds the skeleton from the data unless the widget has one already.
    void SetSkeletonData(std::shared_ptr<const Platform::Animation::SkeletonData> data);
    // Plays the animation once at that time scale and ends with it; at once, changing nothing, when
    // the widget or the animation is missing.
    Platform::Engine::OwnedTask<void> RunAnimation(std::string name, float timeScale);
    // RunAnimation, then Destroy; nobody waits for it.
    void RunAnimationNoWait(std::string name, float timeScale);
    void Destroy();

private:
    Platform::Engine::OwnedTask<void> RunThenDestroy(std::string name, float timeScale);

    Platform::Animation::SkeletonGraphic* m_skeletonGraphic = nullptr;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
