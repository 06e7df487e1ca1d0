#pragma once

// The fight simulator's template, built on the screens' layout kit.
namespace VRDA::DevTools::Scenes::Layout {

inline constexpr const char* TEST_FIGHT_SCENE = "TestFightScene";

// Registers the template above and the scene "Test_Fight" with the running frame loop.
void RegisterTestFightLayouts();

}  // namespace VRDA::DevTools::Scenes::Layout
