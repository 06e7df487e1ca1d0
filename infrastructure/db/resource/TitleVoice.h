#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_title_voice. A fighter's title-screen voice; the client does not read it.
struct TitleVoice {
    std::int32_t CharacterId = 0;
    std::string Voice;

    static const ::Platform::Sqlite::RowMap<TitleVoice>& Map();
};

inline const ::Platform::Sqlite::RowMap<TitleVoice>& TitleVoice::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<TitleVoice> map{
        "m_title_voice",
        {KeyColumn("character_id", &TitleVoice::CharacterId), Column("voice", &TitleVoice::Voice)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
