#pragma once

#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/QueryCache.h"
#include "infrastructure/db/master/Mission.h"

namespace VRDA::Infrastructure::DB::Component {

// The missions that have a category and a reward, each with both. A reward carries the row its
// reward type names: the item (type 1), the card (type 2) or the voice line (type 7, with its
// fighter's full name). The item, card and voice rows are read from their tables here, without
// their own related rows.
class MissionExt {
public:
    MissionExt() = delete;

    static Rows<Master::Mission> FetchMissions(const DatabaseHandle& connection);
    static void Clear();
};

}  // namespace VRDA::Infrastructure::DB::Component
