#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/Color.h"

namespace VRDA::UI::Component::Text {

// Colours every glyph of the text it sits on from a top colour to a bottom colour, in place of
// the vertex colours the text had.
class Gradation : public Platform::UI::BaseMeshEffect {
public:
    // Vertices per glyph quad and the corner each one is.
    static constexpr std::int32_t VERTEXT_COUNT = 6;
    static constexpr std::int32_t RIGHT_POLYGON_LEFT_TOP_VERTEXT_IDX = 0;
    static constexpr std::int32_t RIGHT_POLYGON_RIGHT_TOP_VERTEXT_IDX = 1;
    static constexpr std::int32_t RIGHT_POLYGON_RIGHT_BOTTOM_VERTEXT_IDX = 2;
    static constexpr std::int32_t LEFT_POLYGON_RIGHT_BOTTOM_VERTEXT_IDX = 3;
    static constexpr std::int32_t LEFT_POLYGON_LEFT_BOTTOM_VERTEXT_IDX = 4;
    static constexpr std::int32_t LEFT_POLYGON_LEFT_TOP_VERTEXT_IDX = 5;

    Platform::UI::Color TopColor() const noexcept { return m_topColor; }
    void SetTopColor(Platform::UI::Color color);
    Platform::UI::Color BottomColor() const noexcept { return m_bottomColor; }
    void SetBottomColor(Platform::UI::Color color);

    void ModifyMesh(Platform::UI::VertexHelper& vh) override;

private:
    Platform::UI::Color m_topColor = Platform::UI::Color::White();
    Platform::UI::Color m_bottomColor = Platform::UI::Color::White();
    std::vector<Platform::UI::UIVertex> m_stream;  // reused between rebuilds
};

}  // namespace VRDA::UI::Component::Text
