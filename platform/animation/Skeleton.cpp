/*
 * Holds one instance's pose over shared skeleton data. Poses are local to the parent part;
 * UpdateWorldTransforms turns them into matrices, so it must run again after a pose changes.
 */
#include "platform/animation/Skeleton.h"

#include <algorithm>
#include <numeric>

namespace Platform::Animation {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {
    const auto count = m_data->Parts().size();
    m_world.resize(count);
    m_drawOrder.resize(count);
    std::iota(m_drawOrder.begin(), m_drawOrder.end(), 0);
    // Sorts part indices, not the parts; equal draw orders keep the order of the parts.
    std::stable_sort(m_drawOrder.begin(), m_drawOrder.end(), [this](int a, int b) {
        return m_data->Parts()[static_cast<std::size_t>(a)].drawOrder <
               m_data->Parts()[static_cast<std::size_t>(b)].drawOrder;
    });
    SetToSetupPose();
    UpdateWorldTransforms();
}

void Skeleton::SetToSetupPose() {
    m_poses.resize(m_data->Parts().size());
    for (std::size_t i = 0; i < m_poses.size(); ++i)
        m_poses[i] = m_data->Parts()[i].setup;
}

UI::Color Skeleton::PartColor(int part) const {
    return m_poses.at(static_cast<std::size_t>(part)).color * m_color;
}

void Skeleton::UpdateWorldTransforms() {
    const auto& parts = m_data->Parts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const PartPose& pose = m_poses[i];
        const Engine::Matrix4x4 local =
            Engine::Matrix4x4::TRS({pose.x, pose.y, 0}, Engine::Quaternion::Euler(0, 0, pose.rotation),
                                   {pose.scaleX, pose.scaleY, 1});
        const int parent = parts[i].parent;
        // Needs each parent to stand before its children in the list, so that its matrix is
        // already the one of this pass. A child at x 5 under an unturned, unscaled root at x 10
        // lands at 15.
        m_world[i] = parent >= 0 ? m_world[static_cast<std::size_t>(parent)] * local : local;
    }
}

}  // namespace Platform::Animation
