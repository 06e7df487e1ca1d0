/*
 * Turns a graphic's finished vertices into 24 shifted, recoloured copies followed by the untouched
 * original. The setters only store a value and mark the graphic dirty; the copies are made in
 * ModifyMesh, which Graphic::Rebuild calls while the effect is active and enabled.
 */
#include "platform/ui/Glow.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace Platform::UI {

void Glow::SetSize(float size) {
    m_size = size < 0 ? 0 : size;
    MarkGraphicDirty();
}

void Glow::SetGlowColor(Color color) {
    m_color = color;
    MarkGraphicDirty();
}

void Glow::ModifyMesh(VertexHelper& vh) {
    if (!IsActiveAndEnabled() || m_size <= 0) {
        return;
    }
    const std::vector<UIVertex> original = vh.Vertices();
    const Color32 tint = m_color.ToColor32();
    std::vector<UIVertex> result;
    result.reserve(original.size() * (RINGS * 8 + 1));
    // Outermost ring first, so the nearer, stronger rings lie over it.
    for (int ring = RINGS; ring >= 1; --ring) {
        // At size 1 the rings lie 8, 5.33 and 2.67 units out, with strengths 1/3, 2/3 and 1.
        const float distance = m_size * GLOW_UNIT * static_cast<float>(ring) / RINGS;
        const float strength = static_cast<float>(RINGS - ring + 1) / RINGS;
        for (int direction = 0; direction < 8; ++direction) {
            const double angle = direction * std::numbers::pi / 4;
            const float dx = distance * static_cast<float>(std::cos(angle));
            const float dy = distance * static_cast<float>(std::sin(angle));
            for (UIVertex vertex : original) {
                vertex.position.x += dx;
                vertex.position.y += dy;
                // The vertex's own alpha is a factor, so parts of the graphic that are transparent
                // cast no glow.
                const float alpha = static_cast<float>(tint.a) * strength * vertex.color.a / 255.0f;
                vertex.color = {tint.r, tint.g, tint.b, static_cast<std::uint8_t>(std::lround(alpha))};
                result.push_back(vertex);
            }
        }
    }
    // Appended last, so the graphic itself is drawn over its glow.
    result.insert(result.end(), original.begin(), original.end());
    vh.Clear();
    vh.AddUIVertexTriangleStream(result);
}

}  // namespace Platform::UI
