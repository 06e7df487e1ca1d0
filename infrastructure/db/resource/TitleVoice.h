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

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::TitleVoice);
