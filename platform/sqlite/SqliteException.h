#pragma once

#include <string>

#include "platform/core/Exceptions.h"

namespace Platform::Sqlite {

// A failure reported by SQLite: its (extended) result code and its message.
class SqliteException : public Exception {
public:
    SqliteException(int resultCode, std::string message)
        : Exception(std::move(message)), m_resultCode(resultCode) {}

    int ResultCode() const noexcept { return m_resultCode; }
    // The primary code (SQLITE_CORRUPT, SQLITE_CANTOPEN, ...) without the extended bits.
    int PrimaryCode() const noexcept { return m_resultCode & 0xff; }
    const char* KindName() const noexcept override { return "SqliteException"; }

private:
    int m_resultCode;
};

}  // namespace Platform::Sqlite
