#pragma once

// The sample scene's template and its pagers' item.
namespace VRDA::DevTools::Scenes::Layout {

inline constexpr const char* SAMPLE_SCENE = "SampleScene";
inline constexpr const char* SAMPLE_SCROLL_ITEM = "SampleScrollItem";

// Registers the templates above and the scene "Sample" with the running frame loop.
void RegisterSampleLayouts();

}  // namespace VRDA::DevTools::Scenes::Layout
