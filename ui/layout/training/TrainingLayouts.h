#pragma once

namespace Platform::Engine {
class GameObject;
}
namespace VRDA::UI::Scene::Training::TRA003::UI {
class ResultPanel;
}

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

// The training result's panel under parent, as the fight result shows it too.
Scene::Training::TRA003::UI::ResultPanel& AddResultPanel(Platform::Engine::GameObject& parent);

}  // namespace VRDA::UI::Layout::Training
