#pragma once

#include <vector>

#include "platform/ui/Image.h"

namespace VRDA::UI::Scene::Common::Battle {

// The fill of the HP gauge drawn as a parallelogram leaning right: every vertex moves right by
// SLOPE times its height above the pivot. The vertex list is kept between rebuilds, since the
// fill changes with every hit of a fight.
class HPGaugeImage : public Platform::UI::Image {
public:
    static constexpr float SLOPE = 0.65f;

protected:
    void OnPopulateMesh(Platform::UI::VertexHelper& vh) override;

private:
    std::vector<Platform::UI::UIVertex> vertices;
};

}  // namespace VRDA::UI::Scene::Common::Battle
