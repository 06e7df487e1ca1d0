#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Exceptions.h"

namespace Platform::Toolkit {

// A CSV text that is not well formed; Row() is the 1-based row where reading stopped.
class CsvException : public FormatException {
public:
    CsvException(std::string message, int row) : FormatException(std::move(message)), m_row(row) {}
    int Row() const noexcept { return m_row; }
    const char* KindName() const noexcept override { return "CsvException"; }

private:
    int m_row;
};

// Reads comma-separated text: quoted fields may hold commas, line breaks and doubled quotes;
// lines end in LF or CRLF; a leading UTF-8 byte order mark is dropped; blank lines hold no row.
class CsvReader {
public:
    using Row = std::vector<std::string>;

    // Throws CsvException for malformed quoting.
    static std::vector<Row> Parse(std::string_view text);
};

}  // namespace Platform::Toolkit
