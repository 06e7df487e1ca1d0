#pragma once

#include "infrastructure/data/team/FavoriteCardEditData.h"

namespace VRDA::Infrastructure::Data::Team {

struct AwakeningExt {
    // The awakened-look flag of a favourite slot as the team update sends it: only After is true.
    static bool Convert(FavoriteCardEditData::SlotData::AwakeningState state) noexcept {
        return state == FavoriteCardEditData::SlotData::AwakeningState::After;
    }
};

}  // namespace VRDA::Infrastructure::Data::Team
