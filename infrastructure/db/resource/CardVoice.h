#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_card_voice. The voices of a fighter when one of its cards grows.
struct CardVoice {
    std::int32_t CharacterId = 0;
    std::string LevelUpVoice;
    std::string LimitBreakVoice;
    std::string AwakeningVoice;

    static const ::Platform::Sqlite::RowMap<CardVoice>& Map();
};

inline const ::Platform::Sqlite::RowMap<CardVoice>& CardVoice::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<CardVoice> map{
        "m_card_voice",
        {KeyColumn("character_id", &CardVoice::CharacterId),
         Column("level_up_voice", &CardVoice::LevelUpVoice),
         Column("limit_break_voice", &CardVoice::LimitBreakVoice),
         Column("awakening_voice", &CardVoice::AwakeningVoice)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
