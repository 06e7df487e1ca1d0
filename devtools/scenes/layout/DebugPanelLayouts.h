#pragma once

// The debug panel's template, made from its options' descriptors.
namespace VRDA::DevTools::Scenes::Layout {

// Above the overlay (100), so the panel stays reachable over dialogs and loading covers.
inline constexpr int DEBUG_PANEL_SORTING_ORDER = 200;

// Registers the panel's template and adds the start-up step that makes the panel (development on
// only) to the running frame loop.
void RegisterDebugPanelLayouts();

}  // namespace VRDA::DevTools::Scenes::Layout
