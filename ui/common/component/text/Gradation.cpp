/*
 * The setters store a colour and mark the graphic dirty; ModifyMesh later paints both colours into
 * the mesh, and leaves it alone while the component is inactive or disabled.
 */
#include "ui/common/component/text/Gradation.h"

namespace VRDA::UI::Component::Text {

void Gradation::SetTopColor(Platform::UI::Color color) {
    m_topColor = color;
    MarkGraphicDirty();
}

void Gradation::SetBottomColor(Platform::UI::Color color) {
    m_bottomColor = color;
    MarkGraphicDirty();
}

void Gradation::ModifyMesh(Platform::UI::VertexHelper& vh) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    vh.GetUIVertexStream(m_stream);
    const Platform::UI::Color32 top = m_topColor.ToColor32();
    const Platform::UI::Color32 bottom = m_bottomColor.ToColor32();
    // Six vertices make a quad, so i % 6 names the corner: vertex 11 gives 5, a left top, while 8
    // gives 2, a right bottom.
    for (std::size_t i = 0; i < m_stream.size(); ++i) {
        switch (static_cast<std::int32_t>(i % VERTEXT_COUNT)) {
            case RIGHT_POLYGON_LEFT_TOP_VERTEXT_IDX:
            case RIGHT_POLYGON_RIGHT_TOP_VERTEXT_IDX:
            case LEFT_POLYGON_LEFT_TOP_VERTEXT_IDX:
                m_stream[i].color = top;
                break;
            default:
                m_stream[i].color = bottom;
                break;
        }
    }
    // Without the clear, the recoloured triangles would be added to the old ones.
    vh.Clear();
    vh.AddUIVertexTriangleStream(m_stream);
}

}  // namespace VRDA::UI::Component::Text
