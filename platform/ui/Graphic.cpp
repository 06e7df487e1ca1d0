/*
 * Keeps a graphic's mesh and rebuilds it only when somebody asks for it. Mesh() checks the dirty
 * flag and the rectangle, then Rebuild lets OnPopulateMesh fill the helper and passes the result
 * through the enabled effects.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace Platform::UI {

Graphic::Graphic() {
    Component::SetRaycastTarget(true);
}

void Graphic::SetColor(Color color) {
    if (color != m_color) {
        m_color = color;
        SetVerticesDirty();
    }
}

Engine::Rect Graphic::CurrentRect() const {
    const Engine::RectTransform* rect = GetRectTransform();
    return rect ? rect->GetRect() : Engine::Rect();
}

// The reference is to the stored mesh, whose contents the next rebuild replaces.
const std::vector<UIVertex>& Graphic::Mesh() {
    if (m_dirty || CurrentRect() != m_lastRect) {
        Rebuild();
    }
    return m_mesh;
}

void Graphic::Rebuild() {
    // Must come before OnPopulateMesh, which reads the stored rectangle rather than the current
    // one.
    m_lastRect = CurrentRect();
    // The last mesh's storage is filled again: a graphic rebuilt every frame (a gauge in a replay)
    // allocates nothing once its mesh has had its size.
    VertexHelper vh;
    vh.MutableVertices().swap(m_mesh);
    vh.Clear();
    OnPopulateMesh(vh);
    for (BaseMeshEffect* effect : GetGameObject().GetComponents<BaseMeshEffect>()) {
        if (effect->IsActiveAndEnabled()) {
            effect->ModifyMesh(vh);
        }
    }
    m_mesh = std::move(vh.MutableVertices());
    // Cleared last, so marking the graphic dirty from within OnPopulateMesh or an effect starts no
    // second rebuild.
    m_dirty = false;
    ++m_rebuildCount;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const Engine::Rect rect = m_lastRect;
    vh.AddRect(rect.Min(), rect.Max(), {0, 0}, {1, 1}, m_color.ToColor32());
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::RootOf(GetGameObject());
}
float Graphic::EffectiveAlpha() const {
    return CanvasGroup::AlphaOf(GetGameObject());
}

}  // namespace Platform::UI
