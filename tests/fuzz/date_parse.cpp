// Feeds arbitrary text to the date and time-span parsers. Each Try form must agree with its throwing
// form: the same value, or no value exactly when the other throws FormatException (or, for a
// component out of range, OverflowException).

#include <stdlib.h>
#include <time.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TimeSpan.h"

namespace {

template <class T, class Try, class Throwing>
void Agree(Try tryParse, Throwing parse) {
    const std::optional<T> tried = tryParse();
    std::optional<T> thrown;
    try {
        thrown = parse();
    } catch (const Platform::FormatException&) {
    } catch (const Platform::OverflowException&) {
    }
    if (tried != thrown) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Platform::DateTime;
    using Platform::TimeSpan;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // "format\ntext" for the exact forms; the whole input for the others.
    const std::size_t split = input.find('\n');
    const std::string_view format =
        split == std::string_view::npos ? "yyyy/MM/dd HH:mm:ss" : input.substr(0, split);
    const std::string_view text = split == std::string_view::npos ? input : input.substr(split + 1);

    Agree<DateTime>([&] { return DateTime::TryParse(input); }, [&] { return DateTime::Parse(input); });
    Agree<DateTime>([&] { return DateTime::TryParseHttpDate(input); },
                    [&] { return DateTime::ParseHttpDate(input); });
    Agree<DateTime>([&] { return DateTime::TryParseExact(text, format); },
                    [&] { return DateTime::ParseExact(text, format); });
    Agree<TimeSpan>([&] { return TimeSpan::TryParseExact(text, format); },
                    [&] { return TimeSpan::ParseExact(text, format); });
    return 0;
}
