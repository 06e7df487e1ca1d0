#pragma once

#include <cstdint>
#include <string>

#include "platform/sqlite/RowMap.h"

namespace VRDA::Infrastructure::DB::Master {

// Row of m_error_code. The text and handling level of an eight-digit error code.
struct ErrorCode {
    std::int32_t Code = 0;
    std::string ErrorMessage;
    std::int32_t ErrorLevel = 0;
    std::int32_t Environment = 0;

    static const ::Platform::Sqlite::RowMap<ErrorCode>& Map();
};

}  // namespace VRDA::Infrastructure::DB::Master

// Its reads are compiled once, beside its column list.
PLATFORM_EXTERN_ROW_READS(::VRDA::Infrastructure::DB::Master::ErrorCode);
