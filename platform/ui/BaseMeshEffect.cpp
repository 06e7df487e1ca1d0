/*
 * Looks up the graphic on the effect's own object at each call; without one, marking dirty does
 * nothing.
 */
#include "platform/ui/BaseMeshEffect.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

namespace Platform::UI {

Graphic* BaseMeshEffect::GetGraphic() const {
    return GetComponent<Graphic>();
}

void BaseMeshEffect::MarkGraphicDirty() const {
    if (Graphic* graphic = GetGraphic()) {
        graphic->SetVerticesDirty();
    }
}

}  // namespace Platform::UI
