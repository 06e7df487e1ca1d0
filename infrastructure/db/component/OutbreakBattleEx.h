#pragma once

#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/QueryCache.h"
#include "infrastructure/db/master/OutbreakBattle.h"

namespace VRDA::Infrastructure::DB::Component {

// Every intruder fight with its enemy slots (each with its statuses by rank and their enemies,
// read without attacks), its rank table and its reward entries.
class OutbreakBattleEx {
public:
    OutbreakBattleEx() = delete;

    static Rows<Master::OutbreakBattle> FetchOutbreakBattles(const DatabaseHandle& connection);
    static void Clear();
};

}  // namespace VRDA::Infrastructure::DB::Component
