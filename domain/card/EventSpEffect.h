/*
 * Holds the name, description and end time of one event's effect, fixed at construction because
 * there are no setters. A card keeps a list of these.
 */
#pragma once

#include <utility>

#include "domain/card/EffectDescript.h"
#include "domain/card/EffectName.h"
#include "domain/card/EventEndAt.h"

namespace VRDA::Domain::Card {

// A special effect a card has in one event, until that event ends.
class EventSpecialEffect {
public:
    EventSpecialEffect(Card::EffectName effectName, Card::EffectDescript effectDescript,
                       Card::EventEndAt eventEndAt)
        : m_effectName(std::move(effectName)),
          m_effectDescript(std::move(effectDescript)),
          m_eventEndAt(eventEndAt) {}

    const Card::EffectName& EffectName() const noexcept { return m_effectName; }
    const Card::EffectDescript& EffectDescript() const noexcept { return m_effectDescript; }
    // The end time is only stored and handed out; nothing here compares it with the clock, so an
    // effect whose event is over still returns its values.
    Card::EventEndAt EventEndAt() const noexcept { return m_eventEndAt; }

private:
    Card::EffectName m_effectName;
    Card::EffectDescript m_effectDescript;
    Card::EventEndAt m_eventEndAt;
};

}  // namespace VRDA::Domain::Card
