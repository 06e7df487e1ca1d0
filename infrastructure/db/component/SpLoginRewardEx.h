#pragma once

#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/QueryCache.h"
#include "infrastructure/db/master/SpLoginReward.h"

namespace VRDA::Infrastructure::DB::Component {

// Every special login bonus with its fighter, the fighter's login-bonus voice line (category 5),
// and the item (reward type 1) or card (reward type 2) it gives; each of them or none. The rows
// attached are those of the fighter, voice, item and card queries.
class SpecialLoginRewardEx {
public:
    SpecialLoginRewardEx() = delete;

    static Rows<Master::SpecialLoginReward> FetchSpecialLoginBonuses(const DatabaseHandle& connection);
    static void Clear();
};

}  // namespace VRDA::Infrastructure::DB::Component
