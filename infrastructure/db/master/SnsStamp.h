#pragma once

#include <cstdint>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_sns_stamp. A stamp of the messenger.
struct SnsStamp {
    std::int32_t SnsStampId = 0;
    ::Platform::DateTime StartAt;
    ::Platform::DateTime EndAt;
    std::int32_t SortNum = 0;
    std::string ResourceCode;

    static const ::Platform::Sqlite::RowMap<SnsStamp>& Map();
};

inline const ::Platform::Sqlite::RowMap<SnsStamp>& SnsStamp::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<SnsStamp> map{
        "m_sns_stamp",
        {KeyColumn("sns_stamp_id", &SnsStamp::SnsStampId), Column("start_at", &SnsStamp::StartAt),
         Column("end_at", &SnsStamp::EndAt), Column("sort_num", &SnsStamp::SortNum),
         Column("resource_code", &SnsStamp::ResourceCode)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
