#pragma once

#include <cstdint>

namespace VRDA::Domain::Tutorial {

// The how-to-play help topics. The save file stores each by its number, so the numbers are fixed.
// The screens' how-to-play record names this type TutorialHowToPlayData::Type; it lives here because
// the save file and the tutorial repository, both below the view records, need it too.
enum class HowToPlayType : std::int32_t {
    TrainingList = 1,
    FightList = 2,
    Gacha = 3,
    FighterList = 4,
    FighterInteract = 5,
    CardList = 6,
    CardEnhance = 7,
    CardLimitBreak = 8,
    CardAwaken = 9,
    TrainingTeam = 10,
    FightTeam = 11,
    FavoriteTeam = 12,
    MainStory = 13,
    SideStory = 14,
    CardStory = 15,
    Music = 16,
    OutbreakEvent = 17,
    Mission = 18,
};

}  // namespace VRDA::Domain::Tutorial
