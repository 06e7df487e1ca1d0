#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/ui/Material.h"

namespace Platform::UI {

// The hook a camera's object carries to have its picture copied to the output through a material
// once the camera has drawn, each frame while the hook is enabled. The picture is the output as
// it stands after the camera's objects: what the cameras before it drew with its own on top.
// Without a renderer (headless) nothing is drawn and the hook only keeps its material and switch.
class CameraPostRender : public Engine::Component {
public:
    const std::shared_ptr<const Material>& GetMaterial() const noexcept { return m_material; }
    void SetMaterial(std::shared_ptr<const Material> material) { m_material = std::move(material); }

    // The renderer asks this once per frame after the camera has drawn: the material to copy the
    // picture through. With none the picture stays as it is and the hook switches itself off.
    virtual const Material* OnPostRender();

private:
    std::shared_ptr<const Material> m_material;
};

}  // namespace Platform::UI
