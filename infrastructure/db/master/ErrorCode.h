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

inline const ::Platform::Sqlite::RowMap<ErrorCode>& ErrorCode::Map() {
    using ::Platform::Sqlite::Column;
    using ::Platform::Sqlite::KeyColumn;
    static const ::Platform::Sqlite::RowMap<ErrorCode> map{
        "m_error_code",
        {KeyColumn("error_code", &ErrorCode::Code), Column("error_message", &ErrorCode::ErrorMessage),
         Column("error_level", &ErrorCode::ErrorLevel), Column("environment", &ErrorCode::Environment)}};
    return map;
}

}  // namespace VRDA::Infrastructure::DB::Master
