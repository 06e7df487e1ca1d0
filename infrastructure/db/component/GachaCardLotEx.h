#pragma once

#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/QueryCache.h"
#include "infrastructure/db/master/GachaCardLot.h"

namespace VRDA::Infrastructure::DB::Component {

// The card draw-list rows whose card is in the card catalogue, each with that card's row object.
class GachaCardLotEx {
public:
    GachaCardLotEx() = delete;

    static Rows<Master::GachaCardLot> FetchGachaCardLots(const DatabaseHandle& connection);
    static void Clear();
};

}  // namespace VRDA::Infrastructure::DB::Component
