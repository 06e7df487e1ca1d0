#pragma once

#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Resource {

// Row of m_fighter_voice. The asset of a voice line, by the voice's resource code.
struct FighterVoice {
    std::string ResourceCode;
    std::string Voice;

    static const ::Platform::Sqlite::RowMap<FighterVoice>& Map();
};

inline const ::Platform::Sqlite::RowMap<FighterVoice>& FighterVoice::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<FighterVoice> map{
        "m_fighter_voice",
        {KeyColumn("resource_code", &FighterVoice::ResourceCode), Column("voice", &FighterVoice::Voice)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Resource
