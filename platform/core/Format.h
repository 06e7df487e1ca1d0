#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"

// Culture-free (invariant) formatting of numbers, dates and time spans with the .NET format strings the
// screens, logs and wire texts are written in. A malformed or unsupported format throws FormatException.
//
// Numbers
//   standard: "G"/"Gn", "N"/"Nn", "F"/"Fn", "D"/"Dn" and "X"/"Xn" (integers only), "E"/"En", "P"/"Pn", "R".
//   custom:   '0' '#' '.' ',' (grouping, or scaling by 1000 before the point) '%' '‰' "E0"/"E+0",
//             quoted text, '\' escapes and up to three ';'-separated sections (positive;negative;zero).
// Floating point values are first cut to 15 significant digits (double) or 7 (float), and ToString()
// of a float is "G" with 7 digits. That is the .NET Framework behaviour the game ran on (and on which
// "1.1f" shows as "1.1"), not the shortest round-trip form of .NET Core 3 and later; the digits are then
// rounded half away from zero, so 2.5 with "N0" is "3". A value that rounds to zero shows no sign.
//
// Dates ("yyyy/MM/dd HH:mm", "M月d日", ...): yyyy yyy yy y, MMMM MMM MM M, dddd ddd dd d, HH H hh h,
// mm m, ss s, f.. and F.. (up to 7), tt t, z zz zzz, K, g; '/' and ':' are the invariant separators;
// quoted text and '\' escapes; any other byte (multi-byte UTF-8 text included) is copied. A format of a
// single letter is a standard one ("d", "G", "o", "s", "u", "t", "T", ...); the default is "G".
// Day and month names are the invariant (English) ones.
//
// Time spans: standard "c" (the default), "g", "G"; custom d.. hh h mm m ss s f.. F.. with every
// literal quoted or escaped ("hh\:mm\:ss"), like .NET; an unescaped literal throws FormatException.
// A custom format shows the components without a sign.
namespace Platform::Text::Format {

std::string ToString(std::int64_t value, std::string_view format, int byteWidth);
std::string ToString(std::uint64_t value, std::string_view format, int byteWidth);

template <std::integral T>
requires(!std::same_as<T, bool>) std::string ToString(T value, std::string_view format = {}) {
    if constexpr (std::is_signed_v<T>) {
        return ToString(static_cast<std::int64_t>(value), format, static_cast<int>(sizeof(T)));
    } else {
        return ToString(static_cast<std::uint64_t>(value), format, static_cast<int>(sizeof(T)));
    }
}

std::string ToString(double value, std::string_view format = {});
std::string ToString(float value, std::string_view format = {});
// "True" or "False".
std::string ToString(bool value);
std::string ToString(const DateTime& value, std::string_view format = {});
std::string ToString(const TimeSpan& value, std::string_view format = {});

// Round half to even (the rounding of Math.Round and of the engine's Mathf.Round). `digits` is
// 0..15 for double, 0..6 for float; the float form computes in single precision.
double RoundHalfToEven(double value, int digits = 0);
float RoundHalfToEven(float value, int digits = 0);

// One argument of Composite.
class Argument {
public:
    template <std::integral T>
    requires(!std::same_as<T, bool>) Argument(T value) {
        if constexpr (std::is_signed_v<T>) {
            m_value = Signed{static_cast<std::int64_t>(value), static_cast<int>(sizeof(T))};
        } else {
            m_value = Unsigned{static_cast<std::uint64_t>(value), static_cast<int>(sizeof(T))};
        }
    }
    Argument(bool value) : m_value(value) {}
    Argument(double value) : m_value(value) {}
    Argument(float value) : m_value(value) {}
    Argument(std::string_view value) : m_value(value) {}
    Argument(const std::string& value) : m_value(std::string_view(value)) {}
    Argument(const char* value) : m_value(std::string_view(value)) {}
    Argument(const DateTime& value) : m_value(value) {}
    Argument(const TimeSpan& value) : m_value(value) {}

    std::string ToString(std::string_view format) const;

private:
    struct Signed {
        std::int64_t value;
        int width;
    };
    struct Unsigned {
        std::uint64_t value;
        int width;
    };
    std::variant<Signed, Unsigned, bool, double, float, std::string_view, DateTime, TimeSpan> m_value;
};

// Composite formatting as String.Format: "{index[,alignment][:format]}", "{{" and "}}" for braces.
// Alignment counts UTF-16 units. Text arguments are referenced, not copied: keep them alive for the call.
std::string Composite(std::string_view format, std::initializer_list<Argument> arguments);

template <class... Args>
std::string Composite(std::string_view format, const Args&... arguments) {
    return Composite(format, {Argument(arguments)...});
}

}  // namespace Platform::Text::Format
