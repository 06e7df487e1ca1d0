#pragma once

#include <cstdint>
#include <string>

#include "infrastructure/db/master/DisplayText.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_sns_fighter_response. One message of an answer group.
struct SnsFighterResponse {
    std::int32_t SnsFighterResponseId = 0;
    std::int32_t SnsFighterResponseLotId = 0;
    std::int32_t SnsResponseType = 0;
    std::int32_t SnsStampId = 0;
    std::string BodyText;
    std::int32_t SortNum = 0;

    std::string DisplayBodyText() const { return DisplayText(BodyText); }

    static const ::Platform::Sqlite::RowMap<SnsFighterResponse>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::SnsFighterResponse);
