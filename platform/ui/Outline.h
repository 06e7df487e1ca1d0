#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/Color.h"

namespace Platform::UI {

// Draws four copies of the graphic's mesh in the effect colour, shifted diagonally by the
// effect distance, beneath the original.
class Outline : public BaseMeshEffect {
public:
    Color EffectColor() const noexcept { return m_effectColor; }
    void SetEffectColor(Color color);
    Engine::Vector2 EffectDistance() const noexcept { return m_effectDistance; }
    void SetEffectDistance(Engine::Vector2 distance);
    // With it the copies take the original vertices' alpha times the effect colour's.
    bool UseGraphicAlpha() const noexcept { return m_useGraphicAlpha; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(VertexHelper& vh) override;

private:
    Color m_effectColor{0, 0, 0, 0.5f};
    Engine::Vector2 m_effectDistance{1, -1};
    bool m_useGraphicAlpha = true;
};

}  // namespace Platform::UI
