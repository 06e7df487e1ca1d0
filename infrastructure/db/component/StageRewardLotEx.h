#pragma once

#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/QueryCache.h"
#include "infrastructure/db/master/StageRewardLot.h"

namespace VRDA::Infrastructure::DB::Component {

// Every stage reward entry, of fights and intruder fights alike, with the item (reward type 1) or
// card (reward type 2) it gives: the row objects of the item and card queries. An entry whose
// item or card is missing keeps it empty and is logged.
class StageRewardLotEx {
public:
    StageRewardLotEx() = delete;

    static Rows<Master::StageRewardLot> FetchStageRewardLots(const DatabaseHandle& connection);
    static void Clear();
};

}  // namespace VRDA::Infrastructure::DB::Component
