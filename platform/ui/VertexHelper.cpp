#include "platform/ui/VertexHelper.h"

#include "platform/core/Exceptions.h"

namespace Platform::UI {

void VertexHelper::AddQuad(const UIVertex& leftBottom, const UIVertex& leftTop, const UIVertex& rightTop,
                           const UIVertex& rightBottom) {
    m_vertices.insert(m_vertices.end(), {leftTop, rightTop, rightBottom, rightBottom, leftBottom, leftTop});
}

void VertexHelper::AddRect(Engine::Vector2 min, Engine::Vector2 max, Engine::Vector2 uvMin,
                           Engine::Vector2 uvMax, Color32 color) {
    AddQuad({{min.x, min.y, 0}, color, {uvMin.x, uvMin.y}}, {{min.x, max.y, 0}, color, {uvMin.x, uvMax.y}},
            {{max.x, max.y, 0}, color, {uvMax.x, uvMax.y}}, {{max.x, min.y, 0}, color, {uvMax.x, uvMin.y}});
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    if (stream.size() % VERTICES_PER_QUAD != 0) {
        throw ArgumentException("A triangle stream holds six vertices per quad.");
    }
    m_vertices.insert(m_vertices.end(), stream.begin(), stream.end());
}

}  // namespace Platform::UI
