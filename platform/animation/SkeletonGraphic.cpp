/*
 * Update advances the animation and marks the vertices dirty, and OnPopulateMesh builds the quads
 * from the skeleton's current world matrices.
 */
#include "platform/animation/SkeletonGraphic.h"

#include "platform/engine/Time.h"

namespace Platform::Animation {

void SkeletonGraphic::Update() {
    if (!IsValid())
        return;
    Step(Engine::Time::DeltaTime());
    SetVerticesDirty();
}

void SkeletonGraphic::OnPopulateMesh(UI::VertexHelper& vh) {
    // Cleared before the validity check, so the list matches the mesh even when nothing is drawn.
    m_drawnParts.clear();
    if (!IsValid())
        return;
    Skeleton& skeleton = GetSkeleton();
    const auto& parts = skeleton.Data().Parts();
    for (int index : skeleton.DrawOrder()) {
        const PartData& part = parts[static_cast<std::size_t>(index)];
        // Skipped parts get no quad, so a quad's number can differ from its part's index;
        // m_drawnParts maps one to the other.
        if (part.image.empty())
            continue;
        const Engine::Matrix4x4& world = skeleton.WorldMatrix(index);
        UI::Color color = skeleton.PartColor(index) * GetColor();
        // Premultiplied alpha: the colour channels carry the alpha already.
        color = {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
        const UI::Color32 c = color.ToColor32();
        // Half sizes centre the quad on the part's origin: a width of 10 spans -5 to 5.
        const float w = part.width / 2;
        const float h = part.height / 2;
        vh.AddQuad({world.MultiplyPoint({-w, -h, 0}), c, {0, 0}},
                   {world.MultiplyPoint({-w, h, 0}), c, {0, 1}}, {world.MultiplyPoint({w, h, 0}), c, {1, 1}},
                   {world.MultiplyPoint({w, -h, 0}), c, {1, 0}});
        m_drawnParts.push_back(index);
    }
}

}  // namespace Platform::Animation
