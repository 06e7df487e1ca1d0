#pragma once

#include "devtools/sampleserver/PlayerStore.h"
#include "devtools/sampleserver/ServerClock.h"

namespace VRDA::DevTools::SampleServer {

// An owned card in the one shape every card reply shares (the card list's rows and the card of
// each growth reply).
class CardRows {
public:
    template <class Row>
    static Row Of(const OwnedCard& card) {
        Row row;
        row.CardUid = card.serial;
        row.CardId = card.cardId;
        row.Rank = card.level;
        row.Awakening = card.awakening;
        row.LimitBreak = card.limitBreak;
        row.CardGraphic = card.graphic;
        row.IsLock = card.locked ? 1 : 0;
        row.CreateAt = ServerClock::WallTime(card.obtainedAt);
        return row;
    }
};

}  // namespace VRDA::DevTools::SampleServer
