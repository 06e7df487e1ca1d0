#pragma once

#include "domain/fight/State.h"
#include "infrastructure/data/fight/FightInfoData.h"

namespace VRDA::Infrastructure::Data::Fight {

struct DomainStateExt {
    // The fight list's label of a clear state; an unknown number is None.
    static FightInfoData::State Convert(Domain::Fight::State state) noexcept {
        switch (state) {
            case Domain::Fight::State::New:
                return FightInfoData::State::New;
            case Domain::Fight::State::Incomplete:
                return FightInfoData::State::NotClear;
            case Domain::Fight::State::Completed:
                return FightInfoData::State::Cleared;
            case Domain::Fight::State::Locked:
                return FightInfoData::State::Locked;
            default:
                return FightInfoData::State::None;
        }
    }
};

}  // namespace VRDA::Infrastructure::Data::Fight
