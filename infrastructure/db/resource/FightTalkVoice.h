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

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::FightTalkVoice);
