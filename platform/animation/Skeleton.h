#pragma once

#include <memory>
#include <vector>

#include "platform/animation/SkeletonData.h"
#include "platform/engine/Math.h"

namespace Platform::Animation {

// One posed instance of a skeleton: every part's pose (set up, then moved by animations), its
// world matrix through its parents, and a tint with alpha over the whole skeleton.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const noexcept { return *m_data; }
    std::vector<PartPose>& Poses() noexcept { return m_poses; }
    const std::vector<PartPose>& Poses() const noexcept { return m_poses; }
    void SetToSetupPose();

    UI::Color GetColor() const noexcept { return m_color; }
    void SetColor(UI::Color color) noexcept { m_color = color; }
    float Alpha() const noexcept { return m_color.a; }
    void SetAlpha(float alpha) noexcept { m_color.a = alpha; }

    // The part's colour times the skeleton's tint.
    UI::Color PartColor(int part) const;
    // Parent first, so one pass over the parts computes every world matrix.
    void UpdateWorldTransforms();
    const Engine::Matrix4x4& WorldMatrix(int part) const {
        return m_world.at(static_cast<std::size_t>(part));
    }
    // Part indices by draw order (stable for equal orders).
    const std::vector<int>& DrawOrder() const noexcept { return m_drawOrder; }

private:
    std::shared_ptr<const SkeletonData> m_data;
    std::vector<PartPose> m_poses;
    std::vector<Engine::Matrix4x4> m_world;
    std::vector<int> m_drawOrder;
    UI::Color m_color = UI::Color::White();
};

}  // namespace Platform::Animation
