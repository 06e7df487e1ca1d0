/*
 * Converts date-times between JSON strings and Platform::DateTime without keeping any state.
 * Reading, whether through Deserialize or the two ReadInto functions, ends in Parse, which checks
 * the shape, then the digits, then the ranges before it builds a value. Writing lays the text out
 * with PutQuoted. The nullable formatter settles null itself and leaves the rest to the plain one.
 */
#include "infrastructure/protocol/Resolvers/DateTimeFormatter.h"

#include <cstdint>
#include <string>

#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Networking::API::Resolvers {

namespace {

// Reads width ASCII digits from at, so "07" gives 0, then 0 * 10 + 7 = 7. It does not check the
// length: the caller must ensure that at + width lies within text.
bool Digits(std::string_view text, std::size_t at, std::size_t width, int& value) {
    value = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

[[noreturn]] void NotADateTime(std::string_view text) {
    throw Platform::FormatException("\"" + std::string(text) + "\" is not a date-time of the form " +
                                    std::string(DateTimeFormatter::PATTERN));
}

[[noreturn]] void NullIsNotADateTime() {
    throw Platform::FormatException("null is not a date-time");
}

}  // namespace

Platform::DateTime DateTimeFormatter::Parse(std::string_view text) {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // The length test must come first: the || chain stops there for a short text, so no index up
    // to 18 is read past its end.
    if (text.size() != PATTERN.size() || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':' || !Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) ||
        !Digits(text, 8, 2, day) || !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) ||
        !Digits(text, 17, 2, second)) {
        NotADateTime(text);
    }
    // Month is checked before DaysInMonth is asked, so that call only sees 1 to 12. 2023-02-29 has
    // the right shape but fails here, as 29 > 28. Digits gives no negative numbers, so the time
    // parts need only upper limits.
    if (year < 1 || month < 1 || month > 12 || day < 1 ||
        day > Platform::DateTime::DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59) {
        NotADateTime(text);
    }
    return Platform::DateTime(year, month, day, hour, minute, second);
}

// The void pointer carries no type, so member must point to a plain DateTime here and to an
// optional one in ReadNullableInto. Parse throws before the assignment, leaving the member
// unchanged on bad text.
void DateTimeFormatter::ReadInto(void* member, const std::string_view* text) {
    if (text == nullptr) {
        NullIsNotADateTime();
    }
    *static_cast<Platform::DateTime*>(member) = Parse(*text);
}

void DateTimeFormatter::ReadNullableInto(void* member, const std::string_view* text) {
    auto& target = *static_cast<std::optional<Platform::DateTime>*>(member);
    if (text == nullptr) {
        target.reset();
    } else {
        target = Parse(*text);
    }
}

void DateTimeFormatter::Serialize(Platform::Json::Writer& writer, const Platform::DateTime& value,
                                  const CompositeResolver&) const {
    if (writer.IsIndented()) {
        char text[QUOTED_SIZE];
        PutQuoted(text, value);
        // Skips the opening quote and passes the 19 characters between the quotes.
        writer.WriteString(std::string_view(text + 1, PATTERN.size()));
    } else {
        // Digits and separators need no escaping: the quoted text is made where it goes.
        PutQuoted(writer.BeginRaw(QUOTED_SIZE), value);
        // The count must equal what PutQuoted wrote: 19 characters and two quotes, 21 in all.
        writer.CommitRaw(QUOTED_SIZE);
    }
}

Platform::DateTime DateTimeFormatter::Deserialize(Platform::Json::Value& reader,
                                                  const CompositeResolver&) const {
    if (reader.TryReadNull()) {
        NullIsNotADateTime();
    }
    // A value that is not a string fails as a ParseException, which is a FormatException too.
    return Parse(reader.ReadString());
}

void NullableDateTimeFormatter::Serialize(Platform::Json::Writer& writer,
                                          const std::optional<Platform::DateTime>& value,
                                          const CompositeResolver& resolver) const {
    if (value) {
        DateTimeFormatter().Serialize(writer, *value, resolver);
    } else {
        writer.WriteNull();
    }
}

std::optional<Platform::DateTime> NullableDateTimeFormatter::Deserialize(
    Platform::Json::Value& reader, const CompositeResolver& resolver) const {
    if (reader.TryReadNull()) {
        return std::nullopt;
    }
    // Null is already ruled out, so the plain formatter's refusal of it cannot be reached from
    // here.
    return DateTimeFormatter().Deserialize(reader, resolver);
}

}  // namespace VRDA::Infrastructure::Networking::API::Resolvers
