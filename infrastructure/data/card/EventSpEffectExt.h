/*
 * Flattens a domain event special effect into a shared const view record, unwrapping the name, the
 * description and the event's end time from their value objects.
 */
#pragma once

#include <memory>

#include "domain/card/EventSpEffect.h"
#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/SpEffectData.h"

namespace VRDA::Infrastructure::Data::Card {

struct EventSpecialEffectExt {
    static Shared<SpecialEffectData> Convert(const Domain::Card::EventSpecialEffect& effect) {
        return std::make_shared<const SpecialEffectData>(
            effect.EffectName().Value(), effect.EffectDescript().Value(), effect.EventEndAt().Value());
    }
};

}  // namespace VRDA::Infrastructure::Data::Card
