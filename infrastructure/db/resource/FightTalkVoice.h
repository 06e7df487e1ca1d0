#pragma once

#include <cstdint>
#include <string>

#include "infrastructure/db/master/DisplayText.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_fight_talk_voice. What one leader says to the other before a fight.
struct FightTalkVoice {
    std::int32_t CharacterId = 0;
    std::int32_t OpponentCharacterId = 0;
    std::string Voice;
    std::string VoiceMessage;

    std::string DisplayVoiceMessage() const { return Master::DisplayText(VoiceMessage); }

    static const ::Platform::Sqlite::RowMap<FightTalkVoice>& Map();
};

inline const ::Platform::Sqlite::RowMap<FightTalkVoice>& FightTalkVoice::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<FightTalkVoice> map{
        "m_fight_talk_voice",
        {KeyColumn("character_id", &FightTalkVoice::CharacterId),
         KeyColumn("opponent_character_id", &FightTalkVoice::OpponentCharacterId),
         Column("voice", &FightTalkVoice::Voice), Column("voice_message", &FightTalkVoice::VoiceMessage)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
