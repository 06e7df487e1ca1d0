/*
 * Slants the mesh the base image builds: a vertex at height 100 moves right by 65, one at -100
 * left by 65.
 */
#include "ui/scene/common/battle/HPGaugeImage.h"

namespace VRDA::UI::Scene::Common::Battle {

void HPGaugeImage::OnPopulateMesh(Platform::UI::VertexHelper& vh) {
    Image::OnPopulateMesh(vh);
    vh.GetUIVertexStream(vertices);
    for (Platform::UI::UIVertex& vertex : vertices) {
        vertex.position.x += SLOPE * vertex.position.y;
    }
    // Without the clear, the upright triangles would stay in the mesh beside the slanted ones.
    vh.Clear();
    vh.AddUIVertexTriangleStream(vertices);
}

}  // namespace VRDA::UI::Scene::Common::Battle
