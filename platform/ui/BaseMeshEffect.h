#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/VertexHelper.h"

namespace Platform::UI {

class Graphic;

// A component that rewrites the mesh of the graphic on its object each time it is rebuilt.
// Switching the effect on or off marks the graphic for a rebuild.
class BaseMeshEffect : public Engine::Component {
public:
    virtual void ModifyMesh(VertexHelper& vh) = 0;
    Graphic* GetGraphic() const;

protected:
    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }
    void MarkGraphicDirty() const;
};

}  // namespace Platform::UI
