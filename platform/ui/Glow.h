#pragma once

#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/Color.h"

namespace Platform::UI {

// A soft glow around the graphic's shape: rings of copies of its mesh in the glow colour, pushed
// out in eight directions by up to size times GLOW_UNIT canvas units, beneath the original and
// fainter the further out. A size of 0 draws the graphic alone.
class Glow : public BaseMeshEffect {
public:
    static constexpr float GLOW_UNIT = 8;
    static constexpr int RINGS = 3;

    float Size() const noexcept { return m_size; }
    void SetSize(float size);
    Color GlowColor() const noexcept { return m_color; }
    void SetGlowColor(Color color);

    void ModifyMesh(VertexHelper& vh) override;

private:
    float m_size = 0;
    Color m_color{1, 1, 1, 0.35f};
};

}  // namespace Platform::UI
