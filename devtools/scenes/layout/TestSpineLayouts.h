#pragma once

// The animation viewer's template, and where its skeletons are in the built-in resources.
namespace VRDA::DevTools::Scenes::Layout {

inline constexpr const char* TEST_SPINE_SCENE = "TestSpineScene";
inline constexpr const char* TEST_SPINE_CHARACTER_SKELETON =
    "Assets/Vrda/Debug/Test_Spine/test_spine_character.skeleton";
inline constexpr const char* TEST_SPINE_EMOTION_SKELETON =
    "Assets/Vrda/Debug/Test_Spine/test_spine_emotion.skeleton";

// Registers the template above and the scene "Test_Spine" with the running frame loop.
void RegisterTestSpineLayouts();

}  // namespace VRDA::DevTools::Scenes::Layout
