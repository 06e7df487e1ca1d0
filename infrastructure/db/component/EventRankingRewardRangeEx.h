#pragma once

#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/QueryCache.h"
#include "infrastructure/db/master/EventRankingRewardRange.h"

namespace VRDA::Infrastructure::DB::Component {

// Every ranking-reward range of every event, with its rewards.
class EventRankingRewardRangeEx {
public:
    EventRankingRewardRangeEx() = delete;

    static Rows<Master::EventRankingRewardRange> FetchEventRankingRewardRanges(
        const DatabaseHandle& connection);
    static void Clear();
};

}  // namespace VRDA::Infrastructure::DB::Component
