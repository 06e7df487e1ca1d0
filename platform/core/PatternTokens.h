#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Pieces shared by the date and time-span formatters and parsers: the custom patterns of both are
// runs of letters, quoted text and '\' escapes.
namespace Platform::PatternTokens {

// How many times format[pos] repeats from pos on ("yyyy" -> 4).
inline int RepeatCount(std::string_view format, std::size_t pos) {
    std::size_t end = pos;
    while (end < format.size() && format[end] == format[pos]) {
        ++end;
    }
    return static_cast<int>(end - pos);
}

struct Literal {
    std::string text;
    std::size_t length;  // format characters taken, quotes and backslashes included
};

// The quoted ('...' or "...", with '\' escapes inside) or escaped (\x) literal at format[pos]; none
// when the quote is never closed or a backslash ends the format.
inline std::optional<Literal> ReadLiteral(std::string_view format, std::size_t pos) {
    const char first = format[pos];
    if (first == '\\') {
        if (pos + 1 >= format.size()) {
            return std::nullopt;
        }
        return Literal{std::string(1, format[pos + 1]), 2};
    }
    Literal literal{{}, 0};
    std::size_t i = pos + 1;
    while (i < format.size() && format[i] != first) {
        if (format[i] == '\\' && i + 1 < format.size()) {
            ++i;
        }
        literal.text.push_back(format[i++]);
    }
    if (i >= format.size()) {
        return std::nullopt;
    }
    literal.length = i - pos + 1;
    return literal;
}

// Reads the literal at format[pos] off the input, for the parsers: none when it matched (length is
// then the count of format characters taken), else Outcome::BadFormat for a broken literal or
// Outcome::BadText for input that does not hold it.
template <class Outcome, class Input>
std::optional<Outcome> MatchLiteral(std::string_view format, std::size_t pos, Input& input, int& length) {
    const auto literal = ReadLiteral(format, pos);
    if (!literal) {
        return Outcome::BadFormat;
    }
    for (const char expected : literal->text) {
        if (!input.Literal(expected)) {
            return Outcome::BadText;
        }
    }
    length = static_cast<int>(literal->length);
    return std::nullopt;
}

// The first `digits` (1 to 7) digits of a fraction of a second given in ticks; the "F" form drops
// trailing zeros (and so may answer nothing).
inline std::string FractionDigits(std::int64_t fractionTicks, int digits, bool dropTrailingZeros) {
    for (int k = digits; k < 7; ++k) {
        fractionTicks /= 10;
    }
    std::string text = std::to_string(fractionTicks);
    if (static_cast<int>(text.size()) < digits) {
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    }
    if (dropTrailingZeros) {
        while (!text.empty() && text.back() == '0') {
            text.pop_back();
        }
    }
    return text;
}

}  // namespace Platform::PatternTokens
