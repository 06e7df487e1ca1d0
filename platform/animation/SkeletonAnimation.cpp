/*
 * Passes each frame's delta time on to the inherited Step.
 */
#include "platform/animation/SkeletonAnimation.h"

#include "platform/engine/Time.h"

namespace Platform::Animation {

void SkeletonAnimation::Update() {
    Step(Engine::Time::DeltaTime());
}

}  // namespace Platform::Animation
