#pragma once

#include "platform/engine/Component.h"
#include "ui/layout/shell/ShellLayouts.h"

namespace VRDA::UI::Layout::Overlay {

// The name the scene root makes its overlay from.
inline constexpr const char* OVERLAY_CANVAS = Shell::OVERLAY_CANVAS_TEMPLATE;
inline constexpr const char* TAP_EFFECT_NORMAL = "TapEffectNormal";
inline constexpr const char* TAP_EFFECT_HEART = "TapEffectHeart";
// Above every scene's canvases.
inline constexpr int OVERLAY_SORTING_ORDER = 100;

// The placeholder tap effect: a thin translucent ring that grows from small and is gone well
// within the effect's life (the effect object itself lives on until the generator removes it).
// It takes no press: the press it was made for goes on to what lies under it.
class TapRing : public Platform::Engine::Component {
public:
    static constexpr float SIZE = 96;
    static constexpr float GROW_SECONDS = 0.4f;
    static constexpr float START_SCALE = 0.35f;
    static constexpr float START_ALPHA = 0.55f;

protected:
    void Start() override;
    void Update() override;

private:
    void Show(float t);
    float m_elapsed = 0;
};

// Registers the overlay canvas and its tap effects with the running frame loop.
void RegisterOverlayLayouts();

}  // namespace VRDA::UI::Layout::Overlay
