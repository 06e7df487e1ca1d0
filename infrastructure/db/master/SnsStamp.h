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

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::SnsStamp);
