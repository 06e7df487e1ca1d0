#pragma once

namespace VRDA::UI::Layout::Overlay {

inline constexpr const char* OVERLAY_CANVAS = "OverlayCanvas";
inline constexpr const char* TAP_EFFECT_NORMAL = "TapEffectNormal";
inline constexpr const char* TAP_EFFECT_HEART = "TapEffectHeart";
// Above every scene's canvases.
inline constexpr int OVERLAY_SORTING_ORDER = 100;

// Registers the overlay canvas and its tap effects with the running frame loop.
void RegisterOverlayLayouts();

}  // namespace VRDA::UI::Layout::Overlay
