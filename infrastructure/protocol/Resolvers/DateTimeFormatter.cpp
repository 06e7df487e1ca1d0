#include "infrastructure/protocol/Resolvers/DateTimeFormatter.h"

#include <cstdint>
#include <string>

#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Networking::API::Resolvers {

namespace {

constexpr char TWO_DIGITS[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void PutTwoDigits(char* out, unsigned value) {
    out[0] = TWO_DIGITS[2 * value];
    out[1] = TWO_DIGITS[2 * value + 1];
}

// "yyyy-MM-dd HH:mm:ss" of the ticks, into the 19 characters at out, which hold the separators
// already. The calendar date comes from the day number in one step (days counted from 0000-03-01,
// so that the leap day ends each year), not from the year, month and day asked for one by one.
void PutDateTime(char* out, std::int64_t ticks) {
    const auto days = static_cast<std::uint32_t>(ticks / Platform::TimeSpan::TicksPerDay);
    const auto seconds = static_cast<std::uint32_t>((ticks % Platform::TimeSpan::TicksPerDay) /
                                                    Platform::TimeSpan::TicksPerSecond);
    // 0001-01-01 is day 306 after 0000-03-01.
    const std::uint32_t z = days + 306;
    const std::uint32_t era = z / 146'097;
    const std::uint32_t dayOfEra = z - era * 146'097;
    const std::uint32_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::uint32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::uint32_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const std::uint32_t day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const std::uint32_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    const std::uint32_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    PutTwoDigits(out, year / 100);
    PutTwoDigits(out + 2, year % 100);
    PutTwoDigits(out + 5, month);
    PutTwoDigits(out + 8, day);
    PutTwoDigits(out + 11, seconds / 3600);
    PutTwoDigits(out + 14, seconds / 60 % 60);
    PutTwoDigits(out + 17, seconds % 60);
}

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

}  // namespace

Platform::DateTime DateTimeFormatter::Parse(std::string_view text) {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (text.size() != PATTERN.size() || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':' || !Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) ||
        !Digits(text, 8, 2, day) || !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) ||
        !Digits(text, 17, 2, second)) {
        NotADateTime(text);
    }
    if (year < 1 || month < 1 || month > 12 || day < 1 ||
        day > Platform::DateTime::DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59) {
        NotADateTime(text);
    }
    return Platform::DateTime(year, month, day, hour, minute, second);
}

void DateTimeFormatter::Serialize(Platform::Json::Writer& writer, const Platform::DateTime& value,
                                  const CompositeResolver&) const {
    char text[] = "\"0000-00-00 00:00:00\"";
    PutDateTime(text + 1, value.Ticks());
    if (writer.IsIndented()) {
        writer.WriteString(std::string_view(text + 1, PATTERN.size()));
    } else {
        // Digits and separators need no escaping: the quoted text goes out as it stands.
        writer.WriteRaw(std::string_view(text, PATTERN.size() + 2));
    }
}

Platform::DateTime DateTimeFormatter::Deserialize(Platform::Json::Value& reader,
                                                  const CompositeResolver&) const {
    if (reader.TryReadNull()) {
        throw Platform::FormatException("null is not a date-time");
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
    return DateTimeFormatter().Deserialize(reader, resolver);
}

}  // namespace VRDA::Infrastructure::Networking::API::Resolvers
