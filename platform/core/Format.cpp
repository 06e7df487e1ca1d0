/*
 * Turns numbers, booleans, dates and time spans into text by format strings, and fills numbered
 * placeholders in a composite string. A number is first broken into decimal digits, a scale and a
 * sign; a letter with up to two digits then picks a standard layout, and other formats are walked
 * as custom patterns. For dates a single letter expands to a pattern that is walked the same way
 * as a custom one, while time spans have fixed layouts for their letters. Composite parses the
 * braces and passes the item's format to the argument, which picks the ToString for the type it
 * holds.
 */
#include "platform/core/Format.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/core/Exceptions.h"
#include "platform/core/PatternTokens.h"
#include "platform/core/Text.h"

namespace Platform::Text::Format {
namespace {

[[noreturn]] void ThrowBadFormat() {
    throw FormatException("Input string was not in a correct format.");
}

// ---------------------------------------------------------------------------------------------------
// Numbers: a value becomes decimal digits d1 d2 ... (no trailing zeros) with a scale, meaning
// 0.d1d2... x 10^scale, and a sign; every format works on that.

struct Number {
    // 1500 is held as "15" with scale 4, and 0.05 as "5" with scale -1. Zero has no digits at all,
    // which is what IsZero tests.
    std::string digits;
    int scale = 0;
    bool negative = false;
    bool integer = false;
    int byteWidth = 0;  // integers: the size of their type, for "X" of a negative value
    std::uint64_t rawBits = 0;

    // Past the end this gives '\0', so the writers can ask for more digits than there are and put
    // '0' in their place.
    char DigitAt(std::size_t i) const { return i < digits.size() ? digits[i] : '\0'; }
    bool IsZero() const { return digits.empty(); }
};

// The value stays the same without these zeros, because the scale counts from the front of the
// digits and not from their end. Zero ends with scale 0, so the layouts see no leftover magnitude.
void StripTrailingZeros(Number& n) {
    while (!n.digits.empty() && n.digits.back() == '0') {
        n.digits.pop_back();
    }
    if (n.digits.empty()) {
        n.scale = 0;
    }
}

Number FromUnsigned(std::uint64_t magnitude, bool negative) {
    Number n;
    n.integer = true;
    n.negative = negative;
    if (magnitude != 0) {
        n.digits = std::to_string(magnitude);
        // Taken from the full digit count, before the zeros are stripped: 1500 sets scale 4 and
        // then shrinks to "15".
        n.scale = static_cast<int>(n.digits.size());
    }
    StripTrailingZeros(n);
    return n;
}

// The precision counts significant digits, while "%e" counts those after the point, hence
// precision - 1. The value must be finite: the loop below runs up to the 'e', which the text for
// infinity or NaN does not have, and FormatFloating turns both away first. Negative zero compares
// equal to 0 and so comes back without a sign.
Number FromDouble(double value, int precision) {
    Number n;
    if (value == 0) {
        return n;
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, value);
    const char* p = buffer;
    if (*p == '-') {
        n.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            n.digits.push_back(*p);
        }
    }
    // "%e" puts one digit before the point and Number puts none, so the exponent goes up by one:
    // 0.05 prints with e-02, which gives scale -1, and 0.5 x 10^-1 is 0.05 again.
    n.scale = std::atoi(p + 1) + 1;
    StripTrailingZeros(n);
    return n;
}

// Keeps `pos` digits, rounding half away from zero; a result of zero loses its sign.
void RoundNumber(Number& n, int pos) {
    // The scan stops at pos or where the digits run out. A negative pos, from a value far below
    // the last decimal shown, keeps i at 0 and ends as zero: 0.04 without decimals asks for -1
    // digits.
    int i = 0;
    while (i < pos && n.DigitAt(static_cast<std::size_t>(i)) != '\0') {
        ++i;
    }
    // The i == pos test keeps a negative pos from rounding up. With pos 0 a first digit of 5 or
    // more still counts, so 0.6 without decimals becomes 1.
    if (i == pos && n.DigitAt(static_cast<std::size_t>(i)) >= '5') {
        // Nines before the cut turn to zeros, which are not stored, and the carry moves left:
        // "1996" cut to three digits becomes "2" with the scale unchanged, which is 2000.
        while (i > 0 && n.digits[static_cast<std::size_t>(i - 1)] == '9') {
            --i;
        }
        if (i > 0) {
            ++n.digits[static_cast<std::size_t>(i - 1)];
        } else {
            // The digits kept were nines throughout, or none were kept, so the number grows by one
            // place: "996" with scale 3, cut to two digits, becomes "1" with scale 4, which is
            // 1000.
            ++n.scale;
            n.digits = "1";
            i = 1;
        }
    } else {
        // Cutting can leave zeros at the end, which the digits must not hold: "1002" cut to three
        // digits is "1".
        while (i > 0 && n.digits[static_cast<std::size_t>(i - 1)] == '0') {
            --i;
        }
    }
    if (i == 0) {
        n.scale = 0;
        n.negative = false;
    }
    n.digits.resize(static_cast<std::size_t>(i));
}

// The minimum pads the digits and leaves out the sign: 5 with three digits and a plus sign gives
// "E+005". A longer exponent is written whole.
void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out.push_back(expChar);
    if (value < 0) {
        out.push_back('-');
        value = -value;
    } else if (positiveSign) {
        out.push_back('+');
    }
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) {
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    out += digits;
}

// Writes the number plainly when its scale lies between -3 and maxDigits, else with an exponent.
// So 0.0001, with scale -3, stays "0.0001", while 0.00001 becomes "1E-05". The caller rounds to
// maxDigits first and adds the sign afterwards.
void AppendGeneral(std::string& out, const Number& n, int maxDigits, char expChar) {
    int digPos = n.scale;
    bool scientific = false;
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    std::size_t d = 0;
    if (digPos > 0) {
        do {
            // Places the digits no longer reach are filled with zeros, so "15" with scale 4 gives
            // "1500".
            out.push_back(n.DigitAt(d) != '\0' ? n.digits[d++] : '0');
        } while (--digPos > 0);
    } else {
        out.push_back('0');
    }
    // After the loop above digPos is 0; a negative one comes from a value below 0.1 and tells how
    // many zeros stand between the point and the first digit.
    if (n.DigitAt(d) != '\0' || digPos < 0) {
        out.push_back('.');
        for (; digPos < 0; ++digPos) {
            out.push_back('0');
        }
        while (n.DigitAt(d) != '\0') {
            out.push_back(n.digits[d++]);
        }
    }
    if (scientific) {
        AppendExponent(out, n.scale - 1, expChar, 2, true);
    }
}

// Writes a fixed number of decimals without rounding; the caller must have rounded to n.scale +
// decimals digits, or the rest would simply be cut off.
void AppendFixed(std::string& out, const Number& n, int decimals, bool grouped) {
    int digPos = n.scale;
    std::size_t d = 0;
    if (digPos > 0) {
        std::string integerPart;
        for (int k = 0; k < digPos; ++k) {
            integerPart.push_back(n.DigitAt(d) != '\0' ? n.digits[d++] : '0');
        }
        if (grouped) {
            // The first group takes what is left over from threes, or a full three when nothing
            // is: "1234500" starts with 1 digit and gives "1,234,500", while "123456" starts with
            // 3 and gets no comma in front.
            const std::size_t first = integerPart.size() % 3 == 0 ? 3 : integerPart.size() % 3;
            out.append(integerPart, 0, first);
            for (std::size_t k = first; k < integerPart.size(); k += 3) {
                out.push_back(',');
                out.append(integerPart, k, 3);
            }
        } else {
            out += integerPart;
        }
        digPos = 0;
    } else {
        out.push_back('0');
    }
    if (decimals > 0) {
        out.push_back('.');
        if (digPos < 0) {
            // The zeros after the point count against the decimals: 0.05 with three decimals
            // writes one zero, then two more places, giving "0.050". The minimum stops a very
            // small value from writing more places than asked for.
            const int zeroes = std::min(-digPos, decimals);
            out.append(static_cast<std::size_t>(zeroes), '0');
            decimals -= zeroes;
        }
        for (; decimals > 0; --decimals) {
            out.push_back(n.DigitAt(d) != '\0' ? n.digits[d++] : '0');
        }
    }
}

void AppendScientific(std::string& out, const Number& n, int decimals, char expChar) {
    std::size_t d = 0;
    out.push_back(n.DigitAt(d) != '\0' ? n.digits[d++] : '0');
    if (decimals > 0) {
        out.push_back('.');
    }
    for (int k = 0; k < decimals; ++k) {
        out.push_back(n.DigitAt(d) != '\0' ? n.digits[d++] : '0');
    }
    // One digit stands before the point, so the exponent is scale - 1: 1500 with two decimals
    // gives "1.50E+003". Zero is written with exponent 0 and not with -1.
    AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, expChar, 3, true);
}

// Finds the start of section 1 (negative) or 2 (zero) of a custom format; 0 when it has none.
std::size_t FindSection(std::string_view format, int section) {
    if (section == 0) {
        return 0;
    }
    // Quoted and escaped characters are skipped, so a ';' inside them does not end a section.
    std::size_t src = 0;
    while (src < format.size()) {
        const char ch = format[src++];
        if (ch == '\'' || ch == '"') {
            while (src < format.size() && format[src++] != ch) {
            }
        } else if (ch == '\\') {
            if (src < format.size()) {
                ++src;
            }
        } else if (ch == ';') {
            if (--section != 0) {
                continue;
            }
            // An empty section counts as absent. In "#;;zero" section 1 gives 0, so negative
            // values use the first section, and section 2 gives 3. Since 0 is also where the first
            // section starts, the caller can use the answer directly as a position.
            if (src < format.size() && format[src] != ';') {
                return src;
            }
            return 0;
        }
    }
    return 0;
}

constexpr std::string_view PER_MILLE = "\xE2\x80\xB0";

// The sign takes three bytes. Callers have already stepped past the first when they ask, so on a
// match they skip two more. Near the end of the format the piece is shorter and does not match.
bool IsPerMille(std::string_view format, std::size_t pos) {
    return format.substr(pos, 3) == PER_MILLE;
}

// Works in two passes over the chosen section. The first counts the placeholders and finds the
// point, the scaling signs and the exponent, so that the number can be scaled and rounded before
// anything is written. The second pass writes the digits and the literal text. The number is taken
// by value because both steps change it.
std::string FormatCustom(Number n, std::string_view format) {
    std::size_t section = FindSection(format, n.IsZero() ? 2 : (n.negative ? 1 : 0));
    int digitCount = 0, decimalPos = -1, firstDigit = 0, lastDigit = 0;
    bool scientific = false, thousandSeps = false;
    // Runs a second time only when rounding turns the number into zero and the format has a
    // section of its own for that; the counts then start afresh for the new section.
    for (;;) {
        digitCount = 0;
        decimalPos = -1;
        // Stands for "no '0' seen yet". After the scan firstDigit is the number of placeholders
        // before the first '0', and lastDigit the number up to and including the last one.
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandSeps = false;
        int thousandPos = -1, thousandCount = 0, scaleAdjust = 0;
        std::size_t src = section;
        while (src < format.size() && format[src] != ';') {
            const char ch = format[src++];
            switch (ch) {
                case '#':
                    ++digitCount;
                    break;
                case '0':
                    if (firstDigit == 0x7FFFFFFF) {
                        firstDigit = digitCount;
                    }
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) {
                        decimalPos = digitCount;
                    }
                    break;
                case ',':
                    // A comma counts only after a placeholder and before the point. Commas next to
                    // each other share one thousandPos and are counted together; one at a later
                    // position shows that the earlier comma stood between digits, which asks for
                    // grouping.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    // Two more places to the left of the point multiply by 100, so 0.25 with "0%"
                    // gives "25%".
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    while (src < format.size() && format[src++] != ch) {
                    }
                    break;
                case '\\':
                    if (src < format.size()) {
                        ++src;
                    }
                    break;
                case 'E':
                case 'e':
                    // The letter is an exponent only when a '0' follows it, directly or after a
                    // sign; otherwise it is plain text. The loop below steps over the sign or the
                    // first zero, then over the remaining zeros.
                    if ((src < format.size() && format[src] == '0') ||
                        (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') &&
                         format[src + 1] == '0')) {
                        while (++src < format.size() && format[src] == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default:
                    if (IsPerMille(format, src - 1)) {
                        scaleAdjust += 3;
                        src += 2;
                    }
                    break;
            }
        }
        // Without a point the whole pattern stands left of it.
        if (decimalPos < 0) {
            decimalPos = digitCount;
        }
        if (thousandPos >= 0) {
            // Commas right before the point divide by 1000 apiece: "0,," takes 6 off the scale, so
            // 1234567 gives "1". A comma further left, as in "#,##0", turns on grouping instead.
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;
            } else {
                thousandSeps = true;
            }
        }
        if (!n.IsZero()) {
            n.scale += scaleAdjust;
            // With an exponent the placeholders are the significant digits. Otherwise it is the
            // number's integer digits plus the places after the point: 12.345 with "0.00" keeps 2
            // + 3 - 1 = 4 digits and becomes 12.35.
            const int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
            RoundNumber(n, pos);
            if (n.IsZero()) {
                // With "0.00;-0.00;none", 0.001 rounds to zero and must show as "none", so the
                // zero section is scanned in turn. The number is zero by then, so the next turn
                // takes the other branch and ends the loop.
                const std::size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            n.negative = false;
            n.scale = 0;
        }
        break;
    }

    // From here both count from the point: firstDigit is the least number of integer digits, and
    // lastDigit is minus the least number of decimals. "000.0#" gives 3 and -1.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos = 0, adjust = 0;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // digPos is the place about to be written, counted in digits left of the point, with 0 for
        // the first decimal. adjust compares the number with the pattern: 1234 with "0" has 3
        // digits too many, and 5 with "000" has 2 too few, so adjust is 3 or -2.
        digPos = n.scale > decimalPos ? n.scale : decimalPos;
        adjust = n.scale - decimalPos;
    }

    // Positions (counted in digits left of the point) after which a group separator goes.
    std::vector<int> separatorsAt;
    if (thousandSeps) {
        // A short number does not fill its placeholders, so its missing digits are taken off
        // before the groups are laid out. Zeros forced by '0' do count: 5 with "#,##0" needs no
        // comma, but with "0,000" it gives "0,005".
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
        for (int group = 3; numDigits > group; group += 3) {
            separatorsAt.push_back(group);
        }
    }
    // The list runs from small to large while the digits are written from the left, so separators
    // are used from its end.
    int separatorIndex = static_cast<int>(separatorsAt.size()) - 1;

    std::string out;
    // A negative section of its own writes the minus, brackets or whatever it likes: -5 with
    // "#;(#)" gives "(5)". The sign is added here only when the first section serves.
    if (n.negative && section == 0) {
        out.push_back('-');
    }
    // Called after a digit is written and before digPos goes down. For 1234567 the groups are 3
    // and 6, so a comma follows the digits written at places 7 and 4: "1,234,567". The digPos > 1
    // test keeps one from appearing after the last integer digit.
    auto maybeSeparator = [&]() {
        if (thousandSeps && digPos > 1 && separatorIndex >= 0 &&
            digPos == separatorsAt[static_cast<std::size_t>(separatorIndex)] + 1) {
            out.push_back(',');
            --separatorIndex;
        }
    };
    bool decimalWritten = false;
    std::size_t d = 0;
    std::size_t src = section;
    while (src < format.size() && format[src] != ';') {
        char ch = format[src++];
        // Surplus integer digits go out just before the first placeholder or point, so literal
        // text ahead of it stays in front: 1234 with "(0)" writes "(", then "123" here, and leaves
        // "4" to the placeholder.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                out.push_back(n.DigitAt(d) != '\0' ? n.digits[d++] : '0');
                maybeSeparator();
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                // The placeholder stands left of the number's first digit: a '0' is written only
                // from the first '0' of the pattern on, so 5 gives "005" with "000" but "5" with
                // "###".
                if (adjust < 0) {
                    ++adjust;
                    ch = digPos <= firstDigit ? '0' : '\0';
                } else {
                    // When the digits run out, zeros follow down to the last '0' of the pattern: 5
                    // with "0.0#" gives "5.0", as the '#' has nothing to show.
                    ch = n.DigitAt(d) != '\0' ? n.digits[d++] : (digPos > lastDigit ? '0' : '\0');
                }
                if (ch != '\0') {
                    out.push_back(ch);
                    maybeSeparator();
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) {
                    break;
                }
                // The point appears when decimals are forced or digits are left for them, so 5
                // with "0.##" gives "5" without a trailing point.
                if (lastDigit < 0 || (decimalPos < digitCount && n.DigitAt(d) != '\0')) {
                    out.push_back('.');
                    decimalWritten = true;
                }
                break;
            case '%':
                out.push_back('%');
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (src < format.size() && format[src] != ch) {
                    out.push_back(format[src++]);
                }
                if (src < format.size()) {
                    ++src;
                }
                break;
            case '\\':
                if (src < format.size()) {
                    out.push_back(format[src++]);
                }
                break;
            case 'E':
            case 'e': {
                bool positiveSign = false;
                int minDigits = 0;
                if (scientific) {
                    // The same test as in the first pass, here to learn the sign style: a plus is
                    // shown only for "E+0", a minus for negative exponents in each of the three
                    // forms.
                    const char next = src < format.size() ? format[src] : '\0';
                    const char after = src + 1 < format.size() ? format[src + 1] : '\0';
                    if (next == '0') {
                        ++minDigits;
                    } else if (next == '+' && after == '0') {
                        positiveSign = true;
                    } else if (!(next == '-' && after == '0')) {
                        out.push_back(ch);
                        break;
                    }
                    // The step before the test passes the sign or the first zero. That zero was
                    // counted above, while the ones after a sign are counted here.
                    while (++src < format.size() && format[src] == '0') {
                        ++minDigits;
                    }
                    minDigits = std::min(minDigits, 10);
                    // The digits were laid out with decimalPos of them before the point, so the
                    // exponent makes up the rest: 1234 with "0.0E+0" keeps "12", and 4 - 1 gives
                    // "1.2E+3".
                    const int exponent = n.IsZero() ? 0 : n.scale - decimalPos;
                    AppendExponent(out, exponent, ch, minDigits, positiveSign);
                    // One exponent is enough; a later "E+0" in the same section is copied as text
                    // by the branch below.
                    scientific = false;
                } else {
                    out.push_back(ch);
                    if (src < format.size() && (format[src] == '+' || format[src] == '-')) {
                        out.push_back(format[src++]);
                    }
                    while (src < format.size() && format[src] == '0') {
                        out.push_back(format[src++]);
                    }
                }
                break;
            }
            default:
                if (IsPerMille(format, src - 1)) {
                    out += PER_MILLE;
                    src += 2;
                } else {
                    out.push_back(ch);
                }
                break;
        }
    }
    return out;
}

// A standard format is one letter with an optional precision of up to two digits.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    // A precision of -1 means that none was given, which the layouts replace with their own
    // default; "N0" is different and really asks for no decimals. When the answer is false, the
    // number is formatted by a custom pattern, as with "000" or "N123".
    if (format.empty()) {
        letter = 'G';
        precision = -1;
        return true;
    }
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
        return false;
    }
    if (format.size() == 1) {
        letter = c;
        precision = -1;
        return true;
    }
    if (format.size() <= 3) {
        int value = 0;
        for (std::size_t i = 1; i < format.size(); ++i) {
            if (format[i] < '0' || format[i] > '9') {
                return false;
            }
            value = value * 10 + (format[i] - '0');
        }
        letter = c;
        precision = value;
        return true;
    }
    return false;
}

// Used after rounding, which drops the sign of a result of zero: -0.001 with "F2" gives "0.00" and
// not "-0.00".
std::string Signed(const Number& n, std::string body) {
    return n.negative ? "-" + body : body;
}

// The standard formats common to integers and floating point values.
std::string FormatStandard(Number n, char letter, int precision, int defaultGeneralDigits) {
    // Each case rounds first and then writes, since the Append functions only lay out the digits
    // they are given.
    std::string out;
    switch (letter) {
        case 'G':
        case 'g': {
            const int digits = precision < 1 ? defaultGeneralDigits : precision;
            RoundNumber(n, digits);
            AppendGeneral(out, n, digits, letter == 'G' ? 'E' : 'e');
            return Signed(n, out);
        }
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            const int decimals = precision < 0 ? 2 : precision;
            // Integer digits plus decimals: 3.14159 with "F2" has scale 1 and keeps three digits,
            // "3.14".
            RoundNumber(n, n.scale + decimals);
            AppendFixed(out, n, decimals, letter == 'N' || letter == 'n');
            return Signed(n, out);
        }
        case 'E':
        case 'e': {
            const int decimals = precision < 0 ? 6 : precision;
            // One more than the decimals, for the digit before the point.
            RoundNumber(n, decimals + 1);
            AppendScientific(out, n, decimals, letter);
            return Signed(n, out);
        }
        case 'P':
        case 'p': {
            const int decimals = precision < 0 ? 2 : precision;
            // Raising the scale by two multiplies by 100. Zero must keep scale 0, or it would come
            // out with two integer digits, as "00.00 %".
            if (!n.IsZero()) {
                n.scale += 2;
            }
            RoundNumber(n, n.scale + decimals);
            AppendFixed(out, n, decimals, true);
            return Signed(n, out + " %");
        }
        default:
            ThrowBadFormat();
    }
}

std::string FormatInteger(std::uint64_t magnitude, bool negative, std::uint64_t bits, std::string_view format,
                          int byteWidth) {
    char letter = 0;
    int precision = 0;
    // The stripped digits serve the rounding layouts; "D", "X" and a plain "G" work on the
    // magnitude or the bits, where nothing may be rounded.
    Number n = FromUnsigned(magnitude, negative);
    if (!ParseStandard(format, letter, precision)) {
        return FormatCustom(n, format);
    }
    switch (letter) {
        case 'D':
        case 'd': {
            std::string digits = std::to_string(magnitude);
            // The padding leaves the sign out: -5 with "D3" gives "-005".
            if (precision > static_cast<int>(digits.size())) {
                digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
            }
            return negative ? "-" + digits : digits;
        }
        case 'X':
        case 'x': {
            // The bits come in widened to 64, so those above the type's own size are cleared: -1
            // from a 4-byte type gives "FFFFFFFF". Eight bytes need no mask, and a shift by 64
            // would be undefined.
            if (byteWidth < 8) {
                bits &= (std::uint64_t{1} << (byteWidth * 8)) - 1;
            }
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, letter == 'X' ? "%llX" : "%llx",
                          static_cast<unsigned long long>(bits));
            std::string digits = buffer;
            if (precision > static_cast<int>(digits.size())) {
                digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
            }
            return digits;
        }
        case 'G':
        case 'g':
            // Without a precision an integer is written whole, however long. With one it is
            // rounded and may turn to an exponent: 12345 with "G2" gives "1.2E+04".
            if (precision < 1) {
                return negative ? "-" + std::to_string(magnitude) : std::to_string(magnitude);
            }
            return FormatStandard(n, letter, precision, 0);
        case 'R':
        case 'r':
            ThrowBadFormat();
        default:
            return FormatStandard(n, letter, precision, 0);
    }
}

// The precision is the number of digits the type usually shows, 15 for a double and 7 for a float,
// as the two ToString overloads pass it. NaN and the infinities have fixed texts and ignore the
// format, even one that would be refused for other values.
std::string FormatFloating(double value, std::string_view format, int precision, bool isFloat) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    char letter = 0;
    int digits = 0;
    if (!ParseStandard(format, letter, digits)) {
        // Custom patterns see the usual digits only, so places beyond them are filled with zeros.
        return FormatCustom(FromDouble(value, precision), format);
    }
    switch (letter) {
        case 'R':
        case 'r': {
            // The shortest of the usual precision and the full one that reads back as the same value.
            Number n = FromDouble(value, precision);
            std::string text;
            AppendGeneral(text, n, precision, 'E');
            text = Signed(n, text);
            // The text is read back in the value's own type, since a float's short text would
            // seldom match once both sides are doubles. 0.1 passes with "0.1", while one third as
            // a double fails with 15 digits and is written again with 17.
            const bool same = isFloat ? std::strtof(text.c_str(), nullptr) == static_cast<float>(value)
                                      : std::strtod(text.c_str(), nullptr) == value;
            if (same) {
                return text;
            }
            // This many digits tell any two values of the type apart, so the longer text needs no
            // second check.
            const int full = isFloat ? 9 : 17;
            n = FromDouble(value, full);
            text.clear();
            AppendGeneral(text, n, full, 'E');
            return Signed(n, text);
        }
        case 'G':
        case 'g': {
            // A precision above the usual one asks for more of the value's digits.
            const int needed = digits > precision ? (isFloat ? 9 : 17) : precision;
            // The default of "G" stays the usual precision, so 0.1 as a double gives "0.1"; "G17"
            // takes 17 digits and shows "0.10000000000000001".
            return FormatStandard(FromDouble(value, needed), letter, digits, precision);
        }
        case 'E':
        case 'e':
            // One digit stands before the point, so "E14" still fits the usual 15 digits of a
            // double, and "E15" is the first to need the full 17.
            return FormatStandard(FromDouble(value, digits > precision - 1 ? (isFloat ? 9 : 17) : precision),
                                  letter, digits, precision);
        case 'D':
        case 'd':
        case 'X':
        case 'x':
            throw FormatException("Format specifier was invalid.");
        default:
            // Takes "F", "N" and "P" at the usual precision: one third as a double with "F20"
            // shows fifteen threes and then five zeros. An unknown letter also ends here, and
            // FormatStandard throws for it.
            return FormatStandard(FromDouble(value, precision), letter, digits, precision);
    }
}

// ---------------------------------------------------------------------------------------------------
// Dates and time spans.

constexpr std::array<const char*, 7> DAY_NAMES = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
// FormatDate uses the number of DayOfWeek() as the index into both tables of days, so their order
// must stay in step with it.
constexpr std::array<const char*, 7> DAY_ABBREVIATIONS = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> MONTH_NAMES = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};
// Indexed by month - 1, since months count from 1.
constexpr std::array<const char*, 12> MONTH_ABBREVIATIONS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A minimum width, not a limit: 2024 with three digits stays "2024". Callers drop the sign
// beforehand, as it would count as one of the digits.
void AppendPadded(std::string& out, std::int64_t value, int minDigits) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) {
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    out += digits;
}

// Copies the quoted or escaped literal at format[pos]; answers the format characters it took.
int AppendLiteral(std::string& out, std::string_view format, std::size_t pos) {
    const auto literal = PatternTokens::ReadLiteral(format, pos);
    if (!literal) {
        ThrowBadFormat();
    }
    out += literal->text;
    return static_cast<int>(literal->length);
}

// A value that is not Utc is taken as local time, whatever its kind says. The offset is how far
// the local ticks lie ahead of the universal ones: 12:00 here and 10:00 in UTC give 7200.
std::int64_t LocalOffsetSeconds(const DateTime& value) {
    if (value.Kind() == DateTimeKind::Utc) {
        return 0;
    }
    const DateTime local = DateTime::SpecifyKind(value, DateTimeKind::Local);
    return (local.Ticks() - local.ToUniversalTime().Ticks()) / TimeSpan::TicksPerSecond;
}

void AppendOffset(std::string& out, std::int64_t offsetSeconds, int length) {
    // The sign comes from the whole offset, not from the hours, so half an hour behind still shows
    // as "-00:30". One letter gives "+2", two "+02", three or more "+02:00".
    out.push_back(offsetSeconds < 0 ? '-' : '+');
    const std::int64_t magnitude = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
    const std::int64_t hours = magnitude / 3600;
    const std::int64_t minutes = magnitude / 60 % 60;
    if (length <= 1) {
        AppendPadded(out, hours, 1);
    } else {
        AppendPadded(out, hours, 2);
        if (length >= 3) {
            out.push_back(':');
            AppendPadded(out, minutes, 2);
        }
    }
}

// The patterns are read by FormatDate like custom ones. The quotes in "r" are needed because the M
// of GMT would otherwise be read as the month. GMT and Z are plain text here and convert nothing;
// "U" shares the pattern of "F", and its conversion to UTC is done by ToString.
std::string_view ExpandStandardDate(char letter) {
    switch (letter) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
        case 'U':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss.fffffffK";
        case 'r':
        case 'R':
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            throw FormatException("Input string was not in a correct format.");
    }
}

std::string FormatDate(const DateTime& value, std::string_view format) {
    const std::int64_t ticks = value.Ticks();
    const int year = value.Year();
    const int month = value.Month();
    const int day = value.Day();
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // The number of format characters the case uses up; cases that read one character leave it
        // at 1.
        int length = 1;
        switch (c) {
            case 'g':
                length = PatternTokens::RepeatCount(format, i);
                out += "A.D.";
                break;
            case 'h': {
                length = PatternTokens::RepeatCount(format, i);
                // Midnight and noon both leave 0 and must show as 12, while 13 shows as 1.
                const int hour = value.Hour() % 12;
                AppendPadded(out, hour == 0 ? 12 : hour, length > 1 ? 2 : 1);
                break;
            }
            case 'H':
                length = PatternTokens::RepeatCount(format, i);
                AppendPadded(out, value.Hour(), length > 1 ? 2 : 1);
                break;
            case 'm':
                length = PatternTokens::RepeatCount(format, i);
                AppendPadded(out, value.Minute(), length > 1 ? 2 : 1);
                break;
            case 's':
                length = PatternTokens::RepeatCount(format, i);
                AppendPadded(out, value.Second(), length > 1 ? 2 : 1);
                break;
            case 'f':
            case 'F': {
                length = PatternTokens::RepeatCount(format, i);
                // Seven digits reach down to a single tick, so a longer run has nothing to show
                // and is refused.
                if (length > 7) {
                    ThrowBadFormat();
                }
                const std::string digits =
                    PatternTokens::FractionDigits(ticks % TimeSpan::TicksPerSecond, length, c == 'F');
                // An "F" fraction that shows nothing takes the point before it along.
                if (digits.empty() && !out.empty() && out.back() == '.') {
                    out.pop_back();
                }
                out += digits;
                break;
            }
            case 't': {
                length = PatternTokens::RepeatCount(format, i);
                const char* designator = value.Hour() < 12 ? "AM" : "PM";
                out += length == 1 ? std::string(1, designator[0]) : std::string(designator);
                break;
            }
            case 'd':
                length = PatternTokens::RepeatCount(format, i);
                // One or two letters give the number, three the short name, four or more the full
                // name; months below follow the same steps.
                if (length <= 2) {
                    AppendPadded(out, day, length);
                } else {
                    const auto weekday = static_cast<std::size_t>(value.DayOfWeek());
                    out += length == 3 ? DAY_ABBREVIATIONS[weekday] : DAY_NAMES[weekday];
                }
                break;
            case 'M':
                length = PatternTokens::RepeatCount(format, i);
                if (length <= 2) {
                    AppendPadded(out, month, length);
                } else {
                    out += length == 3 ? MONTH_ABBREVIATIONS[static_cast<std::size_t>(month - 1)]
                                       : MONTH_NAMES[static_cast<std::size_t>(month - 1)];
                }
                break;
            case 'y':
                length = PatternTokens::RepeatCount(format, i);
                // One or two letters keep the last two digits of the year: 2005 gives "5" with "y"
                // and "05" with "yy". Longer runs show the whole year, padded to the run's length.
                if (length <= 2) {
                    AppendPadded(out, year % 100, length);
                } else {
                    AppendPadded(out, year, length);
                }
                break;
            case 'z':
                length = PatternTokens::RepeatCount(format, i);
                AppendOffset(out, LocalOffsetSeconds(value), length);
                break;
            case 'K':
                // Other kinds write nothing, so a text without a suffix tells that the zone was
                // not stated.
                if (value.Kind() == DateTimeKind::Utc) {
                    out.push_back('Z');
                } else if (value.Kind() == DateTimeKind::Local) {
                    AppendOffset(out, LocalOffsetSeconds(value), 3);
                }
                break;
            case ':':
            case '/':
                out.push_back(c);
                break;
            case '\'':
            case '"':
            case '\\':
                length = AppendLiteral(out, format, i);
                break;
            case '%':
                // "%d" is the one-letter custom form of "d"; a "%" that ends the format is an error.
                if (i + 1 >= format.size() || format[i + 1] == '%') {
                    ThrowBadFormat();
                }
                // Only the "%" is stepped over; the next turn of the loop reads the letter after
                // it.
                break;
            default:
                out.push_back(c);
                break;
        }
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string FormatTimeSpanCustom(const TimeSpan& value, std::string_view format) {
    std::int64_t ticks = value.Ticks();
    const bool negative = ticks < 0;
    // Components are shown without the sign; MinValue's magnitude still fits when taken apart.
    auto component = [&](std::int64_t part) { return negative ? -part : part; };
    const std::int64_t days = component(ticks / TimeSpan::TicksPerDay);
    // In C++ a remainder takes the sign of the left side, so the parts of a negative span are zero
    // or below, and component turns them positive. For -90 minutes the hours are -1 and the
    // minutes -30, shown as 1 and 30.
    const std::int64_t hours = component((ticks / TimeSpan::TicksPerHour) % 24);
    const std::int64_t minutes = component((ticks / TimeSpan::TicksPerMinute) % 60);
    const std::int64_t seconds = component((ticks / TimeSpan::TicksPerSecond) % 60);
    const std::int64_t fraction = component(ticks % TimeSpan::TicksPerSecond);
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        int length = PatternTokens::RepeatCount(format, i);
        switch (c) {
            case 'h':
            case 'm':
            case 's':
                if (length > 2) {
                    ThrowBadFormat();
                }
                AppendPadded(out, c == 'h' ? hours : (c == 'm' ? minutes : seconds), length);
                break;
            case 'd':
                if (length > 8) {
                    ThrowBadFormat();
                }
                AppendPadded(out, days, length);
                break;
            case 'f':
            case 'F': {
                if (length > 7) {
                    ThrowBadFormat();
                }
                out += PatternTokens::FractionDigits(fraction, length, c == 'F');
                break;
            }
            case '\'':
            case '"':
            case '\\':
                length = AppendLiteral(out, format, i);
                break;
            case '%':
                if (i + 1 >= format.size() || format[i + 1] == '%') {
                    ThrowBadFormat();
                }
                length = 1;
                break;
            default:
                // Unlike in a date, literal text must be quoted or escaped, separators included:
                // "hh:mm" is refused, while "hh':'mm" gives "01:30".
                ThrowBadFormat();
        }
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// One day, 2 hours, 3 minutes and 4.5 seconds give "1.02:03:04.5000000" with 'c', "1:2:03:04.5"
// with 'g' and "1:02:03:04.5000000" with 'G'. The first two leave out zero days and a zero
// fraction; 'G' writes both in full.
std::string FormatTimeSpanStandard(const TimeSpan& value, char letter) {
    const std::int64_t ticks = value.Ticks();
    const bool negative = ticks < 0;
    auto magnitude = [&](std::int64_t part) { return negative ? -part : part; };
    // Days and remainder lose their sign one by one, because the smallest tick count has no
    // positive counterpart in 64 bits.
    const std::int64_t days = magnitude(ticks / TimeSpan::TicksPerDay);
    const std::int64_t rest = magnitude(ticks % TimeSpan::TicksPerDay);
    const std::int64_t hours = rest / TimeSpan::TicksPerHour;
    const std::int64_t minutes = rest / TimeSpan::TicksPerMinute % 60;
    const std::int64_t seconds = rest / TimeSpan::TicksPerSecond % 60;
    const std::int64_t fraction = rest % TimeSpan::TicksPerSecond;
    std::string out = negative ? "-" : "";
    if (letter == 'c' || letter == 't' || letter == 'T') {
        if (days != 0) {
            out += std::to_string(days) + ".";
        }
        AppendPadded(out, hours, 2);
        out.push_back(':');
        AppendPadded(out, minutes, 2);
        out.push_back(':');
        AppendPadded(out, seconds, 2);
        if (fraction != 0) {
            out.push_back('.');
            AppendPadded(out, fraction, 7);
        }
        return out;
    }
    if (letter == 'g') {
        if (days != 0) {
            out += std::to_string(days) + ":";
        }
        out += std::to_string(hours) + ":";
        AppendPadded(out, minutes, 2);
        out.push_back(':');
        AppendPadded(out, seconds, 2);
        if (fraction != 0) {
            std::string digits;
            AppendPadded(digits, fraction, 7);
            // Ends before the text is empty, as a fraction other than 0 has a digit other than
            // '0'. The padding to seven digits must come first, or 0.05 seconds would read as
            // ".5".
            while (digits.back() == '0') {
                digits.pop_back();
            }
            out += "." + digits;
        }
        return out;
    }
    // 'G'
    out += std::to_string(days) + ":";
    AppendPadded(out, hours, 2);
    out.push_back(':');
    AppendPadded(out, minutes, 2);
    out.push_back(':');
    AppendPadded(out, seconds, 2);
    out.push_back('.');
    AppendPadded(out, fraction, 7);
    return out;
}

}  // namespace

std::string ToString(std::int64_t value, std::string_view format, int byteWidth) {
    // Negating in unsigned arithmetic also works for the smallest value, whose magnitude, 2^63,
    // does not fit the signed type.
    const std::uint64_t magnitude =
        value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    return FormatInteger(magnitude, value < 0, static_cast<std::uint64_t>(value), format, byteWidth);
}

std::string ToString(std::uint64_t value, std::string_view format, int byteWidth) {
    return FormatInteger(value, false, value, format, byteWidth);
}

std::string ToString(double value, std::string_view format) {
    return FormatFloating(value, format, 15, false);
}

std::string ToString(float value, std::string_view format) {
    // Widening changes nothing in the value, but it brings out digits that a float does not really
    // carry; rounding to 7 digits hides them, so 0.1f shows as "0.1".
    return FormatFloating(static_cast<double>(value), format, 7, true);
}

std::string ToString(bool value) {
    return value ? "True" : "False";
}

std::string ToString(const DateTime& value, std::string_view format) {
    if (format.empty()) {
        return FormatDate(value, ExpandStandardDate('G'));
    }
    // A single letter is read as a standard format or refused, so a custom pattern of one letter
    // needs the "%" in front.
    if (format.size() == 1) {
        if (format[0] == 'U') {
            // The value itself must be converted, since nothing in the pattern says UTC.
            return FormatDate(value.ToUniversalTime(), ExpandStandardDate('U'));
        }
        return FormatDate(value, ExpandStandardDate(format[0]));
    }
    return FormatDate(value, format);
}

std::string ToString(const TimeSpan& value, std::string_view format) {
    if (format.empty()) {
        return FormatTimeSpanStandard(value, 'c');
    }
    // As with dates, one character must name a standard layout; the hours alone are asked for with
    // "%h".
    if (format.size() == 1) {
        switch (format[0]) {
            case 'c':
            case 't':
            case 'T':
            case 'g':
            case 'G':
                return FormatTimeSpanStandard(value, format[0]);
            default:
                ThrowBadFormat();
        }
    }
    return FormatTimeSpanCustom(value, format);
}

// A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and 1.25 with one digit gives 1.2.
double RoundHalfToEven(double value, int digits) {
    if (digits < 0 || digits > 15) {
        throw ArgumentOutOfRangeException("Rounding digits must be between 0 and 15, inclusive.");
    }
    // Doubles of this size have no fraction left to round. Written as a negated test, it also
    // returns NaN and the infinities unchanged.
    if (!(std::fabs(value) < 1e16)) {
        return value;
    }
    const double power = std::pow(10.0, digits);
    const double scaled = value * power;
    // Rounding down first leaves a difference between 0 and 1 for negative values too: -2.5 gives
    // -3 and 0.5, and since -3 is odd, one is added, which makes -2.
    double rounded = std::floor(scaled);
    const double difference = scaled - rounded;
    if (difference > 0.5 || (difference == 0.5 && std::fmod(rounded, 2.0) != 0.0)) {
        rounded += 1.0;
    }
    // Restores the sign when a small negative value rounds to zero, so -0.4 gives -0.0.
    return std::copysign(rounded / power, value);
}

float RoundHalfToEven(float value, int digits) {
    if (digits < 0 || digits > 6) {
        throw ArgumentOutOfRangeException("Rounding digits must be between 0 and 6, inclusive.");
    }
    // The same steps as for a double, with a limit that fits a float: from here on it holds whole
    // numbers only.
    if (!(std::fabs(value) < 1e8f)) {
        return value;
    }
    const float power = static_cast<float>(std::pow(10.0, digits));
    const float scaled = value * power;
    float rounded = std::floor(scaled);
    const float difference = scaled - rounded;
    if (difference > 0.5f || (difference == 0.5f && std::fmod(rounded, 2.0f) != 0.0f)) {
        rounded += 1.0f;
    }
    return std::copysign(rounded / power, value);
}

std::string Argument::ToString(std::string_view format) const {
    return std::visit(
        [&](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            // The branch is picked at compile time by the exact type held. The width goes along so
            // that "X" can cut a negative value to its own size; booleans and strings ignore the
            // format. The calls name Format:: because a plain ToString would find this member
            // instead.
            if constexpr (std::is_same_v<T, Signed>) {
                return Format::ToString(value.value, format, value.width);
            } else if constexpr (std::is_same_v<T, Unsigned>) {
                return Format::ToString(value.value, format, value.width);
            } else if constexpr (std::is_same_v<T, bool>) {
                return Format::ToString(value);
            } else if constexpr (std::is_same_v<T, std::string_view>) {
                return std::string(value);
            } else {
                return Format::ToString(value, format);
            }
        },
        m_value);
}

// Copies the text and replaces the items as it meets them, with doubled braces standing for single
// ones. "{0,5:N1}|" with a double 2.25 gives "  2.3|": index 0, right-aligned to five places,
// format "N1".
std::string Composite(std::string_view format, std::initializer_list<Argument> arguments) {
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            ThrowBadFormat();
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // {index[,alignment][:format]}
        ++i;
        std::size_t index = 0;
        bool anyDigit = false;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + static_cast<std::size_t>(format[i] - '0');
            anyDigit = true;
            // Tested after each digit, so the number stays far from overflow however many digits
            // follow.
            if (index > 1'000'000) {
                ThrowBadFormat();
            }
            ++i;
        }
        while (i < format.size() && format[i] == ' ') {
            ++i;
        }
        // An item without a number, as in "{}", gets the same error as an index past the end.
        if (!anyDigit || index >= arguments.size()) {
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size "
                "of the argument list.");
        }
        int alignment = 0;
        if (i < format.size() && format[i] == ',') {
            ++i;
            while (i < format.size() && format[i] == ' ') {
                ++i;
            }
            bool leftAlign = false;
            if (i < format.size() && format[i] == '-') {
                leftAlign = true;
                ++i;
            }
            bool alignmentDigit = false;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
                alignment = alignment * 10 + (format[i] - '0');
                alignmentDigit = true;
                if (alignment > 1'000'000) {
                    ThrowBadFormat();
                }
                ++i;
            }
            if (!alignmentDigit) {
                ThrowBadFormat();
            }
            // A negative alignment puts the text on the left and the padding behind it.
            if (leftAlign) {
                alignment = -alignment;
            }
            while (i < format.size() && format[i] == ' ') {
                ++i;
            }
        }
        std::string itemFormat;
        if (i < format.size() && format[i] == ':') {
            ++i;
            // The item's format runs to the closing brace; "{{" and "}}" stand for braces inside it.
            for (;;) {
                if (i >= format.size()) {
                    ThrowBadFormat();
                }
                if (format[i] == '}') {
                    // Doubled braces are matched first, from left to right, so "{0:N0}}}" gives
                    // the item the format "N0}" and does not put a brace after it.
                    if (i + 1 < format.size() && format[i + 1] == '}') {
                        itemFormat.push_back('}');
                        i += 2;
                        continue;
                    }
                    break;
                }
                if (format[i] == '{') {
                    if (i + 1 < format.size() && format[i + 1] == '{') {
                        itemFormat.push_back('{');
                        i += 2;
                        continue;
                    }
                    ThrowBadFormat();
                }
                itemFormat.push_back(format[i++]);
            }
        }
        // Whatever parts the item had, it must end in a brace here; text after the index, as in
        // "{0 x}", is refused.
        if (i >= format.size() || format[i] != '}') {
            ThrowBadFormat();
        }
        ++i;
        const std::string text = arguments.begin()[index].ToString(itemFormat);
        // The width comes from Utf16Length and not from the byte count of the text.
        const int width = static_cast<int>(Utf16Length(text));
        // Zero or negative when the text already fills the width; it is then written whole, as
        // alignment does not cut.
        const int padding = (alignment < 0 ? -alignment : alignment) - width;
        if (alignment > 0 && padding > 0) {
            out.append(static_cast<std::size_t>(padding), ' ');
        }
        out += text;
        if (alignment < 0 && padding > 0) {
            out.append(static_cast<std::size_t>(padding), ' ');
        }
    }
    return out;
}

}  // namespace Platform::Text::Format
