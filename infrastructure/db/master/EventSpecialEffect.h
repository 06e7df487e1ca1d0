/*
 * Holds one special-effect row of an event and, in the same header, the table map that ties each
 * column name to the member it fills. The text members keep the stored form, and line breaks are
 * expanded only when the display method is called.
 */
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

    // Returns a new string on each call; SpecialEffectDescription itself keeps its backslash-and-n
    // pairs.
    std::string DisplaySpecialEffectDescription() const { return DisplayText(SpecialEffectDescription); }

    static const ::Platform::Sqlite::RowMap<EventSpecialEffect>& Map();
};

// Defined in the header, so it must be inline for several source files to include it.
inline const ::Platform::Sqlite::RowMap<EventSpecialEffect>& EventSpecialEffect::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // between calls. Each column name must stay paired with its own member: several neighbours are
    // all int32, and the compiler would accept a swap.
    static const ::Platform::Sqlite::RowMap<EventSpecialEffect> map{
        "m_event_special_effect",
        {KeyColumn("event_special_effect_id", &EventSpecialEffect::EventSpecialEffectId),
         Column("special_effect_caption", &EventSpecialEffect::SpecialEffectCaption),
         Column("special_effect_description", &EventSpecialEffect::SpecialEffectDescription),
         Column("event_id", &EventSpecialEffect::EventId), Column("card_id", &EventSpecialEffect::CardId),
         Column("awakening", &EventSpecialEffect::Awakening),
         Column("effect_type", &EventSpecialEffect::EffectType),
         Column("effect_value", &EventSpecialEffect::EffectValue)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
