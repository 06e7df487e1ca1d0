#pragma once

#include <memory>

#include "platform/ui/CameraPostRender.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

// The post-render hook on one of the novel screen's cameras: the camera's picture goes to the
// output through the material, or unchanged once, switching the hook off, without one.
class CameraEffectRender final : public Platform::UI::CameraPostRender {
public:
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
