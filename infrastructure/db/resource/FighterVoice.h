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

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::FighterVoice);
