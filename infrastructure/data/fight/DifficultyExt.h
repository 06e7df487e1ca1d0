#pragma once

#include "domain/fight/Difficulty.h"
#include "infrastructure/data/fight/FightInfoData.h"

namespace VRDA::Infrastructure::Data::Fight {

struct DifficultyExt {
    // Easy 1 to Expart 4; anything else is None.
    static FightInfoData::Difficulty Convert(Domain::Fight::Difficulty::IType difficulty) noexcept {
        using Domain::Fight::Difficulty;
        switch (difficulty) {
            case Difficulty::Easy:
                return FightInfoData::Difficulty::Easy;
            case Difficulty::Normal:
                return FightInfoData::Difficulty::Normal;
            case Difficulty::Hard:
                return FightInfoData::Difficulty::Hard;
            case Difficulty::Expart:
                return FightInfoData::Difficulty::Expart;
            default:
                return FightInfoData::Difficulty::None;
        }
    }
};

}  // namespace VRDA::Infrastructure::Data::Fight
