/*
 * Hands out the material, or disables the hook when it has none.
 */
#include "platform/ui/CameraPostRender.h"

namespace Platform::UI {

const Material* CameraPostRender::OnPostRender() {
    if (!m_material) {
        SetEnabled(false);
        return nullptr;
    }
    return m_material.get();
}

}  // namespace Platform::UI
