#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Color.h"
#include "platform/ui/VertexHelper.h"

namespace Platform::UI {

class Canvas;

// Anything the canvas draws: a colour, a mesh built from the object's rectangle and rebuilt
// when something it depends on changes, and the mesh effects on the same object applied in
// component order. Graphics are drawn in the tree's drawing order and take pointer hits on
// their rectangle while they are raycast targets.
class Graphic : public Engine::Component {
public:
    Color GetColor() const noexcept { return m_color; }
    void SetColor(Color color);
    // A tint laid over the vertex colours when drawing (the looks of selectables use it), so
    // changing it needs no mesh rebuild.
    Color Tint() const noexcept { return m_tint; }
    void SetTint(Color tint) noexcept { m_tint = tint; }
    // The material's shader name the renderer picks ("UI/Default" unless set).
    const std::string& MaterialName() const noexcept { return m_materialName; }
    void SetMaterialName(std::string name) { m_materialName = std::move(name); }

    bool RaycastTarget() const noexcept { return Component::RaycastTarget(); }
    void SetRaycastTarget(bool value) noexcept { Component::SetRaycastTarget(value); }

    // The mesh, rebuilt first when it is out of date (marked dirty, or the rectangle changed).
    const std::vector<UIVertex>& Mesh();
    // How many times the mesh was built (for tests and diagnostics).
    int RebuildCount() const noexcept { return m_rebuildCount; }
    void SetVerticesDirty() noexcept { m_dirty = true; }
    bool IsDirty() const noexcept { return m_dirty; }
    Engine::Rect LastRect() const noexcept { return m_lastRect; }

    // The size the content wants (text and images answer their own; plain graphics none).
    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight() { return 0; }

    // The root canvas the graphic is drawn on, or null outside one.
    Canvas* GetCanvas() const;
    // The colour the renderer draws with: the vertex colours times the canvas groups' alpha.
    float EffectiveAlpha() const;

protected:
    Graphic();
    // Fills the mesh of the rectangle; the base draws one quad of the colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    void OnEnable() override { SetVerticesDirty(); }

    Engine::Rect CurrentRect() const;

private:
    void Rebuild();

    Color m_color = Color::White();
    Color m_tint = Color::White();
    std::string m_materialName = "UI/Default";
    bool m_dirty = true;
    Engine::Rect m_lastRect;
    int m_rebuildCount = 0;
    std::vector<UIVertex> m_mesh;
};

}  // namespace Platform::UI
