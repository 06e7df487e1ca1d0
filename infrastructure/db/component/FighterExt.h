#pragma once

#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/QueryCache.h"
#include "infrastructure/db/master/Fighter.h"

namespace VRDA::Infrastructure::DB::Component {

// The fighters that have a profile, each with it and with its rank-by-rank statuses (those whose
// rank exists, each with that rank's experience range).
class FighterExt {
public:
    FighterExt() = delete;

    static Rows<Master::Fighter> FetchFighters(const DatabaseHandle& connection);
    static void Clear();
};

}  // namespace VRDA::Infrastructure::DB::Component
