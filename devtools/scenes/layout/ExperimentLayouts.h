#pragma once

// The experiments' scene: the save data display and the page opened at its start.
namespace VRDA::DevTools::Scenes::Layout {

inline constexpr const char* SAMPLE_EXPERIMENTS_SCENE = "SampleExperimentsScene";

// Registers the template above and the scene "SampleExperiments" with the running frame loop.
void RegisterExperimentLayouts();

}  // namespace VRDA::DevTools::Scenes::Layout
