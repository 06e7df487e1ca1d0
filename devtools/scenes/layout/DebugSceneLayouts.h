#pragma once

// The debug start scene's template.
namespace VRDA::DevTools::Scenes::Layout {

inline constexpr const char* DEBUG_SCENE = "DebugSceneScene";

// Registers the template above and the scene "DebugScene" with the running frame loop.
void RegisterDebugSceneLayouts();

}  // namespace VRDA::DevTools::Scenes::Layout
