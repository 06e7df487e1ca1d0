#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "infrastructure/protocol/Resolvers/IJsonFormatter.h"
#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Networking::API::Resolvers {

// A date-time as the string "yyyy-MM-dd HH:mm:ss": no zone, no fraction (a fraction of a second is
// dropped on writing). Reading takes exactly that form, culture-free, and answers an unspecified
// kind; any other text, null, or a value that is not a string throws FormatException.
class DateTimeFormatter final : public IJsonFormatter<Platform::DateTime> {
public:
    static constexpr std::string_view PATTERN = "yyyy-MM-dd HH:mm:ss";

    void Serialize(Platform::Json::Writer& writer, const Platform::DateTime& value,
                   const CompositeResolver& resolver) const override;
    Platform::DateTime Deserialize(Platform::Json::Value& reader,
                                   const CompositeResolver& resolver) const override;

    static Platform::DateTime Parse(std::string_view text);
    // A member of a record, read where it lies: its text, or no text for null. A DateTime refuses
    // null as Deserialize does; an optional one takes it as no value.
    static void ReadInto(void* member, const std::string_view* text);
    static void ReadNullableInto(void* member, const std::string_view* text);

    // The quoted form's length, and the quoted form written at out: for a record laid out in place.
    static constexpr std::size_t QUOTED_SIZE = PATTERN.size() + 2;
    [[gnu::always_inline]] static void PutQuoted(char* out, const Platform::DateTime& value) {
        std::memcpy(out, "\"0000-00-00 00:00:00\"", QUOTED_SIZE);
        PutDigits(out + 1, value.Ticks());
    }

private:
    static constexpr char TWO_DIGITS[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";

    [[gnu::always_inline]] static void PutTwoDigits(char* out, std::uint32_t value) {
        std::memcpy(out, TWO_DIGITS + 2 * value, 2);
    }

    // "yyyy-MM-dd HH:mm:ss" of the ticks, into the 19 characters at out, which hold the separators
    // already. The calendar date comes from the day number in one step (days counted from 0000-03-01,
    // so that the leap day ends each year), not from the year, month and day asked for one by one.
    [[gnu::always_inline]] static void PutDigits(char* out, std::int64_t ticks) {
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
};

// null for no value, otherwise as DateTimeFormatter.
class NullableDateTimeFormatter final : public IJsonFormatter<std::optional<Platform::DateTime>> {
public:
    void Serialize(Platform::Json::Writer& writer, const std::optional<Platform::DateTime>& value,
                   const CompositeResolver& resolver) const override;
    std::optional<Platform::DateTime> Deserialize(Platform::Json::Value& reader,
                                                  const CompositeResolver& resolver) const override;
};

}  // namespace VRDA::Infrastructure::Networking::API::Resolvers
