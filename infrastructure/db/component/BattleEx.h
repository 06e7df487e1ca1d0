#pragma once

#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/QueryCache.h"
#include "infrastructure/db/master/Battle.h"

namespace VRDA::Infrastructure::DB::Component {

// Every fight with its enemies (each with its attacks) and its reward entries. An enemy status
// whose enemy is missing is left out.
class BattleEx {
public:
    BattleEx() = delete;

    static Rows<Master::Battle> FetchBattles(const DatabaseHandle& connection);
    static void Clear();
};

}  // namespace VRDA::Infrastructure::DB::Component
