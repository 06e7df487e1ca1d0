#pragma once

#include <cstdint>
#include <string>

#include "infrastructure/db/master/DisplayText.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_event_special_effect. A card that gains a special effect during an event.
struct EventSpecialEffect {
    std::int32_t EventSpecialEffectId = 0;
    std::string SpecialEffectCaption;
    std::string SpecialEffectDescription;
    std::int32_t EventId = 0;
    std::int32_t CardId = 0;
    std::int32_t Awakening = 0;
    std::int32_t EffectType = 0;
    std::int32_t EffectValue = 0;

    std::string DisplaySpecialEffectDescription() const { return DisplayText(SpecialEffectDescription); }

    static const ::Platform::Sqlite::RowMap<EventSpecialEffect>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::EventSpecialEffect);
