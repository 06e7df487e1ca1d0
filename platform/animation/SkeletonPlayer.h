#pragma once

#include <memory>
#include <optional>

#include "platform/animation/AnimationState.h"
#include "platform/animation/Skeleton.h"

namespace Platform::Animation {

// The runtime a skeleton component carries: the posed skeleton, its animation state and a time
// scale of its own, advanced with the frame's scaled time.
class SkeletonPlayer {
public:
    // Replaces the skeleton (the tracks start empty).
    void Initialize(std::shared_ptr<const SkeletonData> data);
    bool IsValid() const noexcept { return m_skeleton.has_value(); }

    // Throw InvalidOperationException before Initialize.
    Skeleton& GetSkeleton();
    AnimationState& State();
    const SkeletonData& Data() const;
    // The data as shared, for another player to take the same skeleton; null before Initialize.
    const std::shared_ptr<const SkeletonData>& SharedData() const noexcept { return m_data; }

    float TimeScale() const noexcept { return m_timeScale; }
    void SetTimeScale(float scale) noexcept { m_timeScale = scale; }

    // The animation of that name, else the first; its duration and event count (0 without one).
    const AnimationData* FindAnimation(std::string_view name) const;
    float Duration(std::string_view name) const;
    int EventCount(std::string_view name) const;

    // Advances the tracks by seconds times the time scale, then poses the skeleton.
    void Step(float seconds);

private:
    std::shared_ptr<const SkeletonData> m_data;
    std::optional<Skeleton> m_skeleton;
    std::optional<AnimationState> m_state;
    float m_timeScale = 1;
};

}  // namespace Platform::Animation
