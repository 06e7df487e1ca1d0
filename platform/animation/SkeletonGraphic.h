#pragma once

#include "platform/animation/SkeletonPlayer.h"
#include "platform/ui/Graphic.h"

namespace Platform::Animation {

// A skeleton on a canvas: a UI graphic whose mesh is one quad per part with an image, in draw
// order, tinted by the part's and the skeleton's colour. Its material names the shader that
// takes premultiplied alpha.
class SkeletonGraphic : public UI::Graphic, public SkeletonPlayer {
public:
    static constexpr const char* SHADER = "Skeleton/PremultipliedAlpha";

    SkeletonGraphic() { SetMaterialName(SHADER); }

    // The part each quad of the mesh draws, in mesh order.
    const std::vector<int>& DrawnParts() const noexcept { return m_drawnParts; }

protected:
    void Update() override;
    void OnPopulateMesh(UI::VertexHelper& vh) override;

private:
    std::vector<int> m_drawnParts;
};

}  // namespace Platform::Animation
