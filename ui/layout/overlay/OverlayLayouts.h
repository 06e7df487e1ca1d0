#pragma once

#include "ui/layout/shell/ShellLayouts.h"

namespace VRDA::UI::Layout::Overlay {

// The name the scene root makes its overlay from.
inline constexpr const char* OVERLAY_CANVAS = Shell::OVERLAY_CANVAS_TEMPLATE;
inline constexpr const char* TAP_EFFECT_NORMAL = "TapEffectNormal";
inline constexpr const char* TAP_EFFECT_HEART = "TapEffectHeart";
// Above every scene's canvases.
inline constexpr int OVERLAY_SORTING_ORDER = 100;

// Registers the overlay canvas and its tap effects with the running frame loop.
void RegisterOverlayLayouts();

}  // namespace VRDA::UI::Layout::Overlay
