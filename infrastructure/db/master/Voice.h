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

inline const ::Platform::Sqlite::RowMap<Voice>& Voice::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<Voice> map{
        "m_voice",
        {KeyColumn("voice_id", &Voice::VoiceId), KeyColumn("voice_category", &Voice::VoiceCategory),
         Column("fighter_id", &Voice::FighterId), Column("fighter_voice_id", &Voice::FighterVoiceId),
         Column("face_id", &Voice::FaceId), Column("voice_text", &Voice::VoiceText),
         Column("required_activate", &Voice::RequiredActivate),
         Column("mypage_play_timing", &Voice::MypagePlayTiming),
         Column("is_album_display", &Voice::IsAlbumDisplay), Column("album_text", &Voice::AlbumText),
         Column("start_at", &Voice::StartAt), Column("end_at", &Voice::EndAt),
         Column("resource_code", &Voice::ResourceCode)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
