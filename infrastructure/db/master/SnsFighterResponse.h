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

inline const ::Platform::Sqlite::RowMap<SnsFighterResponse>& SnsFighterResponse::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<SnsFighterResponse> map{
        "m_sns_fighter_response",
        {KeyColumn("sns_fighter_response_id", &SnsFighterResponse::SnsFighterResponseId),
         Column("sns_fighter_response_lot_id", &SnsFighterResponse::SnsFighterResponseLotId),
         Column("sns_response_type", &SnsFighterResponse::SnsResponseType),
         Column("sns_stamp_id", &SnsFighterResponse::SnsStampId),
         Column("body_text", &SnsFighterResponse::BodyText),
         Column("sort_num", &SnsFighterResponse::SortNum)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
