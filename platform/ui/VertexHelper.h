#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/Color.h"

namespace Platform::UI {

// One vertex of a graphic's mesh: position in the graphic's local space (measured from its
// pivot), colour and texture coordinates.
struct UIVertex {
    Engine::Vector3 position;
    Color32 color{255, 255, 255, 255};
    Engine::Vector2 uv0;

    bool operator==(const UIVertex&) const = default;
};

// The mesh of a graphic while it is built: a triangle stream in which every quad takes six
// vertices, in the order left-top, right-top, right-bottom, right-bottom, left-bottom, left-top.
// Mesh effects read the stream, rewrite it and add it back.
class VertexHelper {
public:
    static constexpr int VERTICES_PER_QUAD = 6;

    void Clear() { m_vertices.clear(); }
    int CurrentVertCount() const noexcept { return static_cast<int>(m_vertices.size()); }
    int QuadCount() const noexcept { return CurrentVertCount() / VERTICES_PER_QUAD; }

    void AddQuad(const UIVertex& leftBottom, const UIVertex& leftTop, const UIVertex& rightTop,
                 const UIVertex& rightBottom);
    // An axis-aligned quad from the rectangle min..max with the uv rectangle uvMin..uvMax.
    void AddRect(Engine::Vector2 min, Engine::Vector2 max, Engine::Vector2 uvMin, Engine::Vector2 uvMax,
                 Color32 color);

    void GetUIVertexStream(std::vector<UIVertex>& out) const { out = m_vertices; }
    // Appends a triangle stream (a whole number of quads).
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    const std::vector<UIVertex>& Vertices() const noexcept { return m_vertices; }
    std::vector<UIVertex>& MutableVertices() noexcept { return m_vertices; }

private:
    std::vector<UIVertex> m_vertices;
};

}  // namespace Platform::UI
