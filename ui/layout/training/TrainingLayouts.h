#pragma once

namespace VRDA::UI::Layout::Training {

// The training run and result screens and the widgets they build from.
inline constexpr const char* TRAINING_MAIN_SCENE = "TRA002";
inline constexpr const char* TRAINING_RESULT_SCENE = "TRA003";
inline constexpr const char* TRAINING_ENEMY = "TrainingEnemy";
inline constexpr const char* TRAINING_DROP_ITEM = "TrainingDropItem";
inline constexpr const char* TRAINING_HP_SEGMENT = "TrainingHpSegment";
inline constexpr const char* TRAINING_CRITICAL = "TrainingCritical";
inline constexpr const char* TRAINING_RANK_UP_LIGHT = "TrainingRankUpLight";

// The banners' animator data: "in" plays each once.
inline constexpr const char* TRAINING_START_ANIMATOR = "TrainingStartBanner";
inline constexpr const char* TRAINING_COMPLETE_ANIMATOR = "TrainingCompleteBanner";
inline constexpr const char* TRAINING_TRESPASSING_ANIMATOR = "TrainingTrespassingBanner";

// The banners' lengths, seconds.
inline constexpr float TRAINING_BANNER_LENGTH = 2.4f;
inline constexpr float TRESPASSING_IN_LENGTH = 1.2f;
inline constexpr float TRESPASSING_OUT_LENGTH = 0.8f;

void RegisterTrainingLayouts();

}  // namespace VRDA::UI::Layout::Training
