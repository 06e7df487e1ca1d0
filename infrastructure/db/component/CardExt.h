#pragma once

#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/QueryCache.h"
#include "infrastructure/db/master/Card.h"

namespace VRDA::Infrastructure::DB::Component {

// The card catalogue: every card that has both skill slots and a special skill, with all its
// related rows. Rows that many cards share (rank limits, limit-break, awakening and sale costs)
// are shared; each card's rank entries are its own, carrying only its own special-skill effects.
class CardExt {
public:
    CardExt() = delete;

    static Rows<Master::Card> FetchCards(const DatabaseHandle& connection);
    static void Clear();
};

}  // namespace VRDA::Infrastructure::DB::Component
