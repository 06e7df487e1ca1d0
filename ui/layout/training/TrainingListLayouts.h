#pragma once

namespace VRDA::UI::Layout::Training {

// The training list screen and its parts: the course list with a course row and an event banner, and
// the team panel with the start button.
inline constexpr const char* TRAINING_LIST_SCENE = "TRA001";
inline constexpr const char* TRAINING_LIST_PANEL = "TrainingListPanel";
inline constexpr const char* TRAINING_BUTTON = "TrainingButton";
inline constexpr const char* TRAINING_EVENT_BANNER = "TrainingEventBanner";
inline constexpr const char* TRAINING_TEAM_PANEL = "TrainingTeamPanel";
// Course rows the list keeps, whatever the number of courses.
inline constexpr int TRAINING_ROWS = 5;

void RegisterTrainingListLayouts();

}  // namespace VRDA::UI::Layout::Training
