#pragma once

#include "platform/engine/Math.h"

namespace VRDA::UI::Layout::Story {

// The story selection screens, loaded by their scene codes, and their row templates.
inline constexpr const char* MAIN_STORY_SCENE = "STO001";
inline constexpr const char* SIDE_STORY_SCENE = "STO002";
inline constexpr const char* CARD_STORY_SCENE = "STO003";
inline constexpr const char* EVENT_STORY_SCENE = "STO004";
// The two sample scenes no scene type names: reached only by their codes.
inline constexpr const char* SAMPLE_STORY_SCENE = "STO005";
inline constexpr const char* SECOND_SAMPLE_STORY_SCENE = "STO007";

inline constexpr const char* MAIN_STORY_CHAPTER_ROW = "MainStoryChapterRow";
inline constexpr const char* MAIN_STORY_EPISODE_ROW = "MainStoryEpisodeRow";
inline constexpr const char* SIDE_STORY_EPISODE_ROW = "SideStoryEpisodeRow";
inline constexpr const char* CARD_STORY_EPISODE_ROW = "CardStoryEpisodeRow";
inline constexpr const char* EVENT_STORY_BANNER = "EventStoryBanner";
inline constexpr const char* EVENT_STORY_EPISODE_BUTTON = "EventStoryEpisodeButton";
// The size of an event banner, whose picture the screenshot reads at known points.
inline constexpr Platform::Engine::Vector2 EVENT_BANNER_SIZE{420, 240};

// Each registers its screen's templates and its scene code(s) with the running frame loop.
void RegisterMainStoryLayouts();
void RegisterSideCardStoryLayouts();
void RegisterEventStoryLayouts();
void RegisterSampleStoryLayouts();

}  // namespace VRDA::UI::Layout::Story
