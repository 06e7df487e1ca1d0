#pragma once

#include "domain/event/Grade.h"
#include "infrastructure/data/event/EventRewardData.h"

namespace VRDA::Infrastructure::Data::Event {

struct GradeExt {
    // The same numbers, 1 to 4; any other grade raises an invalid-operation error without message.
    static EventRewardData::RankingRewardData::Grade Convert(Domain::Event::Grade grade);
};

}  // namespace VRDA::Infrastructure::Data::Event
