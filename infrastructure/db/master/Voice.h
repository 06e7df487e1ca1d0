#pragma once

#include <cstdint>
#include <string>

#include "infrastructure/db/master/DisplayText.h"
#include "platform/core/DateTime.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// A voice line's period defaults to the game clock's time when its record is made.
::Platform::DateTime VoiceDefaultTime();

// Row of m_voice. One spoken line of a fighter. Only (voice_id, voice_category) is unique.
struct Voice {
    std::int32_t VoiceId = 0;
    std::int32_t VoiceCategory = 0;
    std::int32_t FighterId = 0;
    std::int32_t FighterVoiceId = 0;
    std::int32_t FaceId = 0;
    std::string VoiceText;
    std::int32_t RequiredActivate = 0;
    std::int32_t MypagePlayTiming = 0;
    std::int32_t IsAlbumDisplay = 0;
    std::string AlbumText;
    ::Platform::DateTime StartAt = VoiceDefaultTime();
    ::Platform::DateTime EndAt = VoiceDefaultTime();
    std::string ResourceCode;

    // Not stored: the friendship that unlocks the line (the target of the mission that rewards it), else 0.
    std::int32_t RequireFavoritePoints = 0;
    // Not stored: the speaking fighter's full name, set on a mission's reward line.
    std::string FighterFullName;

    std::string DisplayVoiceText() const { return DisplayText(VoiceText); }

    static const ::Platform::Sqlite::RowMap<Voice>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::Voice);
