/*
 * Puts an outline beneath a graphic by rewriting its mesh. The setters store a value and mark the
 * graphic dirty; ModifyMesh then swaps the helper's triangles for four tinted, shifted copies
 * followed by the untouched original, which comes last so that it is drawn on top.
 */
#include "platform/ui/Outline.h"

namespace Platform::UI {

void Outline::SetEffectColor(Color color) {
    m_effectColor = color;
    MarkGraphicDirty();
}

void Outline::SetEffectDistance(Engine::Vector2 distance) {
    m_effectDistance = distance;
    MarkGraphicDirty();
}

void Outline::SetUseGraphicAlpha(bool value) {
    m_useGraphicAlpha = value;
    MarkGraphicDirty();
}

void Outline::ModifyMesh(VertexHelper& vh) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    const std::vector<UIVertex> original = vh.Vertices();
    const Engine::Vector2 d = m_effectDistance;
    // A negative distance only reorders these four corners.
    const Engine::Vector2 offsets[] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    const Color32 tint = m_effectColor.ToColor32();
    std::vector<UIVertex> result;
    result.reserve(original.size() * 5);
    for (const Engine::Vector2 offset : offsets) {
        for (UIVertex vertex : original) {
            vertex.position.x += offset.x;
            vertex.position.y += offset.y;
            // Adding 127 rounds the division to the nearest value: 128 times 127 is 16256, which
            // gives 64 where plain division would give 63.
            const std::uint8_t alpha =
                m_useGraphicAlpha ? static_cast<std::uint8_t>((unsigned{tint.a} * vertex.color.a + 127) / 255)
                                  : tint.a;
            vertex.color = {tint.r, tint.g, tint.b, alpha};
            result.push_back(vertex);
        }
    }
    result.insert(result.end(), original.begin(), original.end());
    vh.Clear();
    vh.AddUIVertexTriangleStream(result);
}

}  // namespace Platform::UI
