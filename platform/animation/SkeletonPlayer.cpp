/*
 * Keeps a skeleton and its animation state over the same shared data and advances them together.
 * Before Initialize the accessors throw, the name queries answer null or 0, and Step does nothing.
 */
#include "platform/animation/SkeletonPlayer.h"

#include "platform/core/Exceptions.h"

namespace Platform::Animation {

void SkeletonPlayer::Initialize(std::shared_ptr<const SkeletonData> data) {
    if (!data)
        throw ArgumentNullException("A skeleton needs its data.");
    // Stored first, since both objects below are built from the member; the time scale is left as
    // it was.
    m_data = std::move(data);
    m_skeleton.emplace(m_data);
    m_state.emplace(m_data);
}

Skeleton& SkeletonPlayer::GetSkeleton() {
    if (!m_skeleton)
        throw InvalidOperationException("The skeleton has not been initialised.");
    return *m_skeleton;
}

AnimationState& SkeletonPlayer::State() {
    if (!m_state)
        throw InvalidOperationException("The skeleton has not been initialised.");
    return *m_state;
}

const SkeletonData& SkeletonPlayer::Data() const {
    if (!m_data)
        throw InvalidOperationException("The skeleton has not been initialised.");
    return *m_data;
}

const AnimationData* SkeletonPlayer::FindAnimation(std::string_view name) const {
    return m_data ? m_data->FindAnimation(name) : nullptr;
}

// An unknown name gives the first animation's duration, because FindAnimation falls back to it.
float SkeletonPlayer::Duration(std::string_view name) const {
    const AnimationData* animation = FindAnimation(name);
    return animation ? animation->duration : 0;
}

int SkeletonPlayer::EventCount(std::string_view name) const {
    const AnimationData* animation = FindAnimation(name);
    return animation ? static_cast<int>(animation->events.size()) : 0;
}

void SkeletonPlayer::Step(float seconds) {
    if (!m_skeleton)
        return;
    // The tracks move before the pose is applied, so the skeleton shows the new time. At scale
    // 0.5, a step of 0.1 seconds advances them by 0.05.
    m_state->Update(seconds * m_timeScale);
    m_state->Apply(*m_skeleton);
}

}  // namespace Platform::Animation
