// The parsers of DateTime: an exact custom pattern, the general forms, and the HTTP date.
#include <algorithm>
#include <array>
#include <cctype>
#include <climits>

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/PatternTokens.h"

namespace Platform {
namespace {

// What a parser has read so far, not yet checked. A date field of -1 was not given: ParseByFormat
// fills it with a default, and Build refuses it. The time fields start at zero, so a date alone
// means midnight.
struct Fields {
    int year = -1;
    int month = -1;
    int day = -1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fractionTicks = 0;
    bool pm = false;
    bool hasAmPm = false;
    // Set by the pattern letter "h". It makes Build demand an hour of 1 to 12, where "H" leaves 0
    // to 23.
    bool twelveHour = false;
};

// A forward reader over text it does not own, so the text must outlive it. The reads stop at the
// end of the text. Digits and Fraction keep what they consumed even when they answer false, so the
// parsers here give up after a failed read instead of trying another form from the same place.
class Cursor {
public:
    explicit Cursor(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }
    std::size_t Position() const { return m_pos; }
    void Rewind(std::size_t pos) { m_pos = pos; }

    bool Literal(char c) {
        // Peek answers '\0' at the end, so without the AtEnd test a '\0' asked for as a literal
        // would match there and move the position past the text.
        if (Peek() == c && !AtEnd()) {
            ++m_pos;
            return true;
        }
        return false;
    }
    // Reads min..max decimal digits; the count read is answered through `read`. A value too large
    // for an int stays at INT_MAX, which no field accepts.
    bool Digits(int min, int max, int& value, int* read = nullptr) {
        value = 0;
        int count = 0;
        while (count < max && !AtEnd() && IsDigit(m_text[m_pos])) {
            const int digit = m_text[m_pos] - '0';
            // The limit is tested before multiplying, so the int never overflows. Once at INT_MAX
            // the value stays there, while the remaining digits are still consumed and counted.
            value = value > (INT_MAX - digit) / 10 ? INT_MAX : value * 10 + digit;
            ++m_pos;
            ++count;
        }
        if (read != nullptr) {
            *read = count;
        }
        return count >= min;
    }
    // A fraction of a second of any length, rounded to the tick.
    bool Fraction(std::int64_t& ticks) {
        std::int64_t value = 0;
        int count = 0;
        int roundDigit = 0;
        while (!AtEnd() && IsDigit(m_text[m_pos])) {
            // Seven digits make up a tick count, the eighth decides the rounding, and later ones
            // are consumed without effect. ".12345678" gives 1,234,568 ticks.
            if (count < 7) {
                value = value * 10 + (m_text[m_pos] - '0');
            } else if (count == 7) {
                roundDigit = m_text[m_pos] - '0';
            }
            ++m_pos;
            ++count;
        }
        // Short fractions are scaled up to ticks: ".5" becomes 5,000,000.
        for (int k = count; k < 7; ++k) {
            value *= 10;
        }
        // The rounding may yield 10,000,000, a full second, as for ".99999995". Build adds the
        // fraction as ticks, so this carries into the next second.
        ticks = value + (roundDigit >= 5 ? 1 : 0);
        return count > 0;
    }
    int SkipSpaces() {
        int count = 0;
        while (!AtEnd() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t')) {
            ++m_pos;
            ++count;
        }
        return count;
    }
    // Takes the longest run of letters, possibly none. Callers compare the whole run, so "GMTX"
    // does not pass for "GMT". The cast to unsigned char is needed because isalpha is undefined
    // for negative values.
    std::string_view Word() {
        const std::size_t start = m_pos;
        while (!AtEnd() && std::isalpha(static_cast<unsigned char>(m_text[m_pos]))) {
            ++m_pos;
        }
        return m_text.substr(start, m_pos - start);
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Order matters in these tables: a month's number is its index plus one, and a day's index must
// equal its DayOfWeek value, Sunday being 0, because ParseHttp compares the two.
constexpr std::array<std::string_view, 12> MONTHS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 7> DAYS = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 7> LONG_DAYS = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

// An empty word matches no entry, so a missing name gives -1 just as an unknown one does.
int MonthFromName(std::string_view name) {
    for (std::size_t i = 0; i < MONTHS.size(); ++i) {
        if (EqualsIgnoreCase(name, MONTHS[i])) {
            return static_cast<int>(i) + 1;
        }
    }
    return -1;
}

int DayFromName(std::string_view name, bool longForm) {
    for (std::size_t i = 0; i < DAYS.size(); ++i) {
        if (EqualsIgnoreCase(name, longForm ? LONG_DAYS[i] : DAYS[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Builds the value when the fields make a real date and time.
std::optional<DateTime> Build(const Fields& f, DateTimeKind kind) {
    int hour = f.hour;
    if (f.twelveHour) {
        if (hour < 1 || hour > 12) {
            return std::nullopt;
        }
        // Twelve becomes 0 here, so 12 AM is hour 0, and 12 PM gets its twelve hours back below.
        hour %= 12;
    }
    if (f.hasAmPm && f.pm) {
        // Reached with 12 or more only when the pattern used "H", since the step above keeps a
        // twelve-hour value under 12. "15 PM" is refused, while "03 PM" is 15.
        if (hour >= 12) {
            return std::nullopt;
        }
        hour += 12;
    }
    // The order of these tests matters: DaysInMonth throws for a bad year or month, so both are
    // checked before it is called. The constructor below throws too, and checking here lets the
    // Try forms answer nothing instead.
    if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12 || f.day < 1 ||
        f.day > DateTime::DaysInMonth(f.year, f.month) || hour > 23 || f.minute > 59 || f.second > 59) {
        return std::nullopt;
    }
    const DateTime whole(f.year, f.month, f.day, hour, f.minute, f.second, kind);
    // A fraction rounded up to a whole second can carry past the last representable instant.
    if (f.fractionTicks > DateTime::MaxTicks - whole.Ticks()) {
        return std::nullopt;
    }
    return whole.AddTicks(f.fractionTicks);
}

// Separates a faulty pattern from text that does not match it, because ParseExact words its
// exceptions differently for the two.
enum class Outcome { Ok, BadFormat, BadText };

// Walks the pattern and the text together. A run of the same letter is one field, read from the
// text at the cursor, and length then says how far to move in the pattern. The fields gather in f
// and are judged together by Build at the end, so their order in the pattern does not matter. The
// result is a value only when the answer is Ok.
Outcome ParseByFormat(std::string_view text, std::string_view format, std::optional<DateTime>& result) {
    if (format.empty()) {
        return Outcome::BadFormat;
    }
    Cursor input(text);
    Fields f;
    // Tells a time-only pattern from one with at least one numeric date field or a month name,
    // which decides the defaults at the end.
    bool hasDate = false;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        int length = PatternTokens::RepeatCount(format, i);
        // A one-letter field takes one or two digits; a longer one exactly its length.
        auto number = [&](int& field, int maxLength) {
            // A run that is too long, such as "HHH", is the pattern's fault whatever the text
            // holds.
            if (length > maxLength) {
                return Outcome::BadFormat;
            }
            const int min = length == 1 ? 1 : length;
            const int max = length == 1 ? 2 : length;
            return input.Digits(min, max, field) ? Outcome::Ok : Outcome::BadText;
        };
        Outcome step = Outcome::Ok;
        switch (c) {
            case 'y': {
                hasDate = true;
                int read = 0;
                // "y" takes one or two digits and "yy" exactly two. 49 becomes 2049 and 50 becomes
                // 1950.
                if (length <= 2) {
                    if (!input.Digits(length, 2, f.year, &read)) {
                        return Outcome::BadText;
                    }
                    f.year += f.year < 50 ? 2000 : 1900;  // the invariant calendar's two-digit window
                } else if (!input.Digits(length, length, f.year)) {
                    return Outcome::BadText;
                }
                break;
            }
            case 'M':
                hasDate = true;
                // The whole run of letters must be one of the short English names: for "MMM",
                // "nov" matches and "November" does not.
                if (length >= 3) {
                    const int month = MonthFromName(input.Word());
                    if (length > 3 || month < 0) {
                        return length > 4 ? Outcome::BadFormat : Outcome::BadText;
                    }
                    f.month = month;
                } else {
                    step = number(f.month, 2);
                }
                break;
            case 'd':
                // A day name leaves hasDate alone, so a pattern with a day name and a time still
                // falls on today.
                if (length >= 3) {
                    // A day name is read and ignored by position; it must still be a day name.
                    if (DayFromName(input.Word(), length > 3) < 0) {
                        return Outcome::BadText;
                    }
                } else {
                    hasDate = true;
                    step = number(f.day, 2);
                }
                break;
            case 'H':
                step = number(f.hour, 2);
                break;
            case 'h':
                f.twelveHour = true;
                step = number(f.hour, 2);
                break;
            case 'm':
                step = number(f.minute, 2);
                break;
            case 's':
                step = number(f.second, 2);
                break;
            case 'f':
            // "f" demands exactly as many digits as the run has letters, while "F" takes up to
            // that many, even none. The limit of seven is the resolution of a tick and keeps the
            // digits within an int.
            case 'F': {
                if (length > 7) {
                    return Outcome::BadFormat;
                }
                int digits = 0;
                int read = 0;
                if (!input.Digits(c == 'f' ? length : 0, length, digits, &read)) {
                    return Outcome::BadText;
                }
                std::int64_t ticks = digits;
                // Scales by the digits actually read, not by the run's length: "123" is multiplied
                // by ten four times, giving 1,230,000 ticks.
                for (int k = read; k < 7; ++k) {
                    ticks *= 10;
                }
                f.fractionTicks = ticks;
                break;
            }
            case 't': {
                const std::string_view word = input.Word();
                f.hasAmPm = true;
                // A single "t" expects A or P, and a longer run expects AM or PM, in either letter
                // case.
                if (EqualsIgnoreCase(word, length == 1 ? "A" : "AM")) {
                    f.pm = false;
                } else if (EqualsIgnoreCase(word, length == 1 ? "P" : "PM")) {
                    f.pm = true;
                } else {
                    return Outcome::BadText;
                }
                break;
            }
            case '\'':
            case '"':
            case '\\':
                // An answer here is a failure and ends the parse; no answer means the literal
                // matched and the walk goes on.
                if (const auto failed = PatternTokens::MatchLiteral<Outcome>(format, i, input, length)) {
                    return *failed;
                }
                break;
            case '%':
                // The percent sign matches nothing in the text. Moving one place lets the next
                // letter be read as a field of its own, as in "%d".
                length = 1;
                break;
            default:
                // Every other character, the separators "/" and ":" included, stands for itself.
                if (!input.Literal(c)) {
                    return Outcome::BadText;
                }
                // Only one character was matched, whatever the run's length, so "--" takes two
                // turns of the loop.
                length = 1;
                break;
        }
        if (step != Outcome::Ok) {
            return step;
        }
        i += static_cast<std::size_t>(length);
    }
    // Text left over once the pattern is used up is an error, trailing spaces included.
    if (!input.AtEnd()) {
        return Outcome::BadText;
    }
    if (!hasDate) {
        // A time alone falls on today, as the runtime's exact parser does.
        const DateTime today = DateTime::Today();
        f.year = today.Year();
        f.month = today.Month();
        f.day = today.Day();
    } else {
        // A missing year means the current one, and a missing month or day means the first:
        // "2024-03" read by "yyyy-MM" is 1 March 2024.
        if (f.year < 0) {
            f.year = DateTime::Today().Year();
        }
        if (f.month < 0) {
            f.month = 1;
        }
        if (f.day < 0) {
            f.day = 1;
        }
    }
    result = Build(f, DateTimeKind::Unspecified);
    // Fields that match the pattern but make no real date, such as 29 February 2023, count as bad
    // text.
    return result ? Outcome::Ok : Outcome::BadText;
}

// UTC fields to the device's local time.
std::optional<DateTime> FromUtcFields(const Fields& f, std::int64_t offsetSeconds) {
    const std::optional<DateTime> reading = Build(f, DateTimeKind::Utc);
    if (!reading) {
        return std::nullopt;
    }
    // The offset is how far the reading is ahead of UTC, so it is subtracted: 09:00 at +09:00 is
    // 00:00 UTC.
    const std::int64_t utcTicks = reading->Ticks() - offsetSeconds * TimeSpan::TicksPerSecond;
    // The shift can pass either end of the range, where the constructor below would throw, so the
    // text is refused first.
    if (utcTicks < DateTime::MinTicks || utcTicks > DateTime::MaxTicks) {
        return std::nullopt;
    }
    return DateTime(utcTicks, DateTimeKind::Utc).ToLocalTime();
}

// Reads h:mm or hh:mm with optional seconds, and a fraction only after seconds. Only digit counts
// are checked here; Build rejects values such as minute 75. On false, f may be partly filled and
// must not be used.
bool ReadTime(Cursor& in, Fields& f, bool secondsRequired) {
    if (!in.Digits(1, 2, f.hour) || !in.Literal(':') || !in.Digits(2, 2, f.minute)) {
        return false;
    }
    if (in.Literal(':')) {
        if (!in.Digits(2, 2, f.second)) {
            return false;
        }
        if (in.Peek() == '.' || in.Peek() == ',') {
            // Steps over whichever of the two decimal signs is there.
            in.Literal(in.Peek());
            if (!in.Fraction(f.fractionTicks)) {
                return false;
            }
        }
    } else if (secondsRequired) {
        return false;
    }
    return true;
}

// The instant fifty years after now, the latest an RFC 850 date with a two-digit year may mean.
std::int64_t Rfc850LimitTicks() {
    // Now is read once, so that the date and the time of day in the result belong to the same
    // moment.
    const DateTime now = DateTime::UtcNow();
    const int year = now.Year() + 50;
    // Fifty years after a 29 February is the end of that February when it has no 29th.
    const int day = std::min(now.Day(), DateTime::DaysInMonth(year, now.Month()));
    return DateTime(year, now.Month(), day, DateTimeKind::Utc).Ticks() + now.TimeOfDay().Ticks();
}

// A two-digit RFC 850 year names the most recent such year whose date, as an instant, is not more
// than fifty years ahead of now.
std::optional<DateTime> BuildRfc850(Fields f, int twoDigits) {
    const std::int64_t limit = Rfc850LimitTicks();
    const int limitYear = DateTime(limit, DateTimeKind::Utc).Year();
    // Starts in the limit's century and goes back by hundreds. With a limit in 2075, 94 tries
    // 2094, which is too late, and then takes 1994. The lower bound still admits 1975, needed when
    // the date in 2075 falls after the limit.
    for (int year = limitYear - limitYear % 100 + twoDigits; year > limitYear - 101; year -= 100) {
        if (year < 1 || year > 9999) {
            continue;
        }
        // Each candidate year is built anew, because 29 February may exist in one century year and
        // not in another.
        f.year = year;
        const std::optional<DateTime> reading = Build(f, DateTimeKind::Utc);
        if (reading && reading->Ticks() <= limit) {
            return reading;
        }
    }
    return std::nullopt;
}

// Tells the three HTTP forms apart by the start of the text: a comma after a short day name means
// IMF-fixdate, a comma after a long one RFC 850, and no comma asctime. They fill the same fields
// and share the checks at the end.
std::optional<DateTime> ParseHttp(std::string_view text) {
    Cursor in(text);
    in.SkipSpaces();
    const std::string_view dayName = in.Word();
    Fields f;
    int weekday = -1;
    int twoDigitYear = -1;
    if (in.Literal(',')) {
        weekday = DayFromName(dayName, false);
        const bool imf = weekday >= 0;
        if (!imf) {
            weekday = DayFromName(dayName, true);
            if (weekday < 0) {
                return std::nullopt;
            }
        }
        // Zero spaces skipped means that a required gap is missing. The conditions run left to
        // right and each moves the cursor, so their order is the order of the text.
        if (in.SkipSpaces() == 0 || !in.Digits(1, 2, f.day)) {
            return std::nullopt;
        }
        if (imf) {
            // IMF-fixdate: Sun, 06 Nov 1994 08:49:37 GMT
            if (in.SkipSpaces() == 0 || (f.month = MonthFromName(in.Word())) < 0 || in.SkipSpaces() == 0 ||
                !in.Digits(4, 4, f.year)) {
                return std::nullopt;
            }
        } else {
            // RFC 850: Sunday, 06-Nov-94 08:49:37 GMT
            if (!in.Literal('-') || (f.month = MonthFromName(in.Word())) < 0 || !in.Literal('-') ||
                !in.Digits(2, 2, twoDigitYear)) {
                return std::nullopt;
            }
        }
        if (in.SkipSpaces() == 0 || !ReadTime(in, f, true) || in.SkipSpaces() == 0 ||
            !EqualsIgnoreCase(in.Word(), "GMT")) {
            return std::nullopt;
        }
    } else {
        // asctime: Sun Nov  6 08:49:37 1994
        weekday = DayFromName(dayName, false);
        // Skipping a run of spaces handles the padded one-digit day, as in "Nov  6".
        if (weekday < 0 || in.SkipSpaces() == 0 || (f.month = MonthFromName(in.Word())) < 0 ||
            in.SkipSpaces() == 0 || !in.Digits(1, 2, f.day) || in.SkipSpaces() == 0 ||
            !ReadTime(in, f, true) || in.SkipSpaces() == 0 || !in.Digits(4, 4, f.year)) {
            return std::nullopt;
        }
    }
    in.SkipSpaces();
    // ReadTime also accepts a fraction for the general forms; a nonzero one is turned down here.
    if (!in.AtEnd() || f.fractionTicks != 0) {
        return std::nullopt;
    }
    const std::optional<DateTime> reading =
        twoDigitYear >= 0 ? BuildRfc850(f, twoDigitYear) : Build(f, DateTimeKind::Utc);
    // A day name that contradicts the date makes the text invalid, as for the runtime's parser.
    if (!reading || static_cast<int>(reading->DayOfWeek()) != weekday) {
        return std::nullopt;
    }
    return reading->ToLocalTime();
}

// A zone designator after the time: Z, GMT, UTC, or +hh, +hhmm, +hh:mm (and the same with -).
bool ReadZone(Cursor& in, std::int64_t& offsetSeconds) {
    const char sign = in.Peek();
    if (sign == '+' || sign == '-') {
        in.Literal(sign);
        int hours = 0;
        int minutes = 0;
        if (!in.Digits(1, 2, hours)) {
            return false;
        }
        if (in.Literal(':')) {
            if (!in.Digits(2, 2, minutes)) {
                return false;
            }
        } else {
            int read = 0;
            // The minutes may be missing, so this read cannot fail; a lone digit is what has to be
            // caught. "+09" and "+0900" pass, and "+090" does not.
            in.Digits(0, 2, minutes, &read);
            if (read == 1) {
                return false;
            }
        }
        if (hours > 14 || minutes > 59) {
            return false;
        }
        // The sign applies to hours and minutes together: "-05:30" is -19,800 seconds.
        offsetSeconds = (hours * 3600 + minutes * 60) * (sign == '-' ? -1 : 1);
        return true;
    }
    const std::string_view word = in.Word();
    if (EqualsIgnoreCase(word, "Z") || EqualsIgnoreCase(word, "GMT") || EqualsIgnoreCase(word, "UTC")) {
        offsetSeconds = 0;
        return true;
    }
    return false;
}

// Passes text that begins with a letter to ParseHttp and reads the rest as a year-first date with
// optional time and zone. Blanks at either end are allowed.
std::optional<DateTime> ParseGeneral(std::string_view text) {
    Cursor in(text);
    in.SkipSpaces();
    if (std::isalpha(static_cast<unsigned char>(in.Peek()))) {
        return ParseHttp(text);
    }
    Fields f;
    char separator = '\0';
    if (!in.Digits(4, 4, f.year)) {
        return std::nullopt;
    }
    separator = in.Peek();
    // Whichever separator follows the year must also follow the month, so "2024-03/01" is refused.
    // At the end of the text Peek gives '\0', which is none of the three.
    if ((separator != '-' && separator != '/' && separator != '.') || !in.Literal(separator) ||
        !in.Digits(1, 2, f.month) || !in.Literal(separator) || !in.Digits(1, 2, f.day)) {
        return std::nullopt;
    }
    bool hasTime = false;
    if (in.Literal('T')) {
        if (!ReadTime(in, f, false)) {
            return std::nullopt;
        }
        hasTime = true;
    } else if (in.SkipSpaces() > 0 && Cursor::IsDigit(in.Peek())) {
        if (!ReadTime(in, f, false)) {
            return std::nullopt;
        }
        hasTime = true;
    }
    // Kept apart from an offset of zero: "Z" gives 0 and a conversion to local time, while no zone
    // leaves the reading as it is. A zone is looked for only after a time, so "2024-03-01Z" fails
    // at the end check.
    std::optional<std::int64_t> zone;
    if (hasTime) {
        in.SkipSpaces();
        if (!in.AtEnd()) {
            std::int64_t offset = 0;
            if (!ReadZone(in, offset)) {
                return std::nullopt;
            }
            zone = offset;
        }
    }
    in.SkipSpaces();
    if (!in.AtEnd()) {
        return std::nullopt;
    }
    if (zone) {
        return FromUtcFields(f, *zone);
    }
    return Build(f, DateTimeKind::Unspecified);
}

// Being noreturn, it lets the parsing methods end with this call and no return value.
[[noreturn]] void ThrowNotRecognized(std::string_view text) {
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

}  // namespace

DateTime DateTime::ParseExact(std::string_view text, std::string_view format) {
    std::optional<DateTime> result;
    switch (ParseByFormat(text, format, result)) {
        case Outcome::Ok:
            return *result;
        // The message leaves the text out, since the pattern is at fault; bad text falls through
        // to the exception that quotes it.
        case Outcome::BadFormat:
            throw FormatException("Input string was not in a correct format.");
        case Outcome::BadText:
            break;
    }
    ThrowNotRecognized(text);
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format) {
    std::optional<DateTime> result;
    // Both kinds of failure become an empty answer, so a caller cannot tell a faulty pattern from
    // unsuitable text.
    if (ParseByFormat(text, format, result) != Outcome::Ok) {
        return std::nullopt;
    }
    return result;
}

DateTime DateTime::Parse(std::string_view text) {
    // An empty result carries no reason, so the exception can only quote the text.
    if (const std::optional<DateTime> result = ParseGeneral(text)) {
        return *result;
    }
    ThrowNotRecognized(text);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    return ParseGeneral(text);
}

DateTime DateTime::ParseHttpDate(std::string_view text) {
    if (const std::optional<DateTime> result = ParseHttp(text)) {
        return *result;
    }
    ThrowNotRecognized(text);
}

std::optional<DateTime> DateTime::TryParseHttpDate(std::string_view text) {
    return ParseHttp(text);
}

}  // namespace Platform
