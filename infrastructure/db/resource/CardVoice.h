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

}  // namespace VRDA::Infrastructure::DB::Resource

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Resource::CardVoice);
