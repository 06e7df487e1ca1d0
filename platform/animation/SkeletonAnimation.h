#pragma once

#include "platform/animation/SkeletonPlayer.h"
#include "platform/engine/Component.h"

namespace Platform::Animation {

// A skeleton in the world, drawn as textured parts by the renderer; it advances with the
// frame's scaled time.
class SkeletonAnimation : public Engine::Component, public SkeletonPlayer {
protected:
    void Update() override;
};

}  // namespace Platform::Animation
