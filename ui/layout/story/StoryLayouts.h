#pragma once

namespace VRDA::UI::Layout::Story {

// The novel player's scene, loaded by its scene code, and the widgets made in it.
inline constexpr const char* NOVEL_SCENE = "STO006";
inline constexpr const char* NOVEL_SELECT_BUTTON = "NovelSelectButton";
inline constexpr const char* NOVEL_LOG_DEFAULT = "NovelLogDefault";
inline constexpr const char* NOVEL_LOG_NAME = "NovelLogName";
inline constexpr const char* NOVEL_LOG_SELECT = "NovelLogSelect";
inline constexpr const char* NOVEL_CHARACTER = "NovelCharacter";
inline constexpr const char* NOVEL_EMOTION = "NovelEmotion";
inline constexpr const char* NOVEL_SCREEN_EFFECT = "NovelScreenEffect";
inline constexpr const char* NOVEL_CUT_IN = "NovelCutIn";

// Registers the story group's templates and scenes with the running frame loop.
void RegisterStoryLayouts();
// The templates alone, for a loop whose scene codes are registered otherwise.
void RegisterStoryTemplates();

}  // namespace VRDA::UI::Layout::Story
