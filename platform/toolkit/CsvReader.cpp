/*
 * Feeds the whole text to libcsv, whose callbacks gather fields into the current row and finished
 * rows into a Collector, and turns a parser error into a CsvException.
 */
#include "platform/toolkit/CsvReader.h"

#include <csv.h>

namespace Platform::Toolkit {

namespace {

struct Collector {
    std::vector<CsvReader::Row> rows;
    CsvReader::Row current;
    // The 1-based number of the row being filled: after two ended rows it is 3, which is what an
    // error then reports.
    int row = 1;
};

void OnField(void* data, std::size_t length, void* context) {
    auto& collector = *static_cast<Collector*>(context);
    collector.current.emplace_back(static_cast<const char*>(data), length);
}

void OnRowEnd(int, void* context) {
    auto& collector = *static_cast<Collector*>(context);
    collector.rows.push_back(std::move(collector.current));
    // A moved-from vector has an unspecified content, so it is cleared before the next row's
    // fields arrive.
    collector.current.clear();
    ++collector.row;
}

}  // namespace

std::vector<CsvReader::Row> CsvReader::Parse(std::string_view text) {
    // Left in place, the mark would become part of the first field, and a quote after it would
    // fail strict parsing.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL) != 0) {
        throw InvalidOperationException("Cannot start the CSV parser.");
    }
    Collector collector;
    // The row of an error is the one libcsv was filling: rows it ended, plus one.
    const std::size_t parsed = csv_parse(&parser, text.data(), text.size(), OnField, OnRowEnd, &collector);
    // libcsv stops early on an error, so a short count means failure.
    if (parsed != text.size()) {
        const std::string error = csv_strerror(csv_error(&parser));
        csv_free(&parser);
        throw CsvException("Malformed CSV at row " + std::to_string(collector.row) + ": " + error,
                           collector.row);
    }
    // Ends a last row that has no line break, and fails if the text stops inside a quoted field.
    if (csv_fini(&parser, OnField, OnRowEnd, &collector) != 0) {
        const std::string error = csv_strerror(csv_error(&parser));
        csv_free(&parser);
        throw CsvException("Malformed CSV at row " + std::to_string(collector.row) + ": " + error,
                           collector.row);
    }
    csv_free(&parser);
    return std::move(collector.rows);
}

}  // namespace Platform::Toolkit
