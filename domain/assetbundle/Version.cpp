/*
 * Turns version text into four numbers and orders versions by them. The default form reads its
 * text once, in the constructor; after that each setter changes its own field alone. Order fetches
 * this version's numbers through the virtual getters, so it serves every concrete form.
 */
#include "domain/assetbundle/Version.h"

#include <charconv>
#include <limits>
#include <utility>

namespace VRDA::Domain::AssetBundle {
namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Trims white space, takes at most one sign, then requires digits up to the end: " 31 " reads 31,
// "-5" reads -5 and "3a" reads 0.
std::int32_t ReadPart(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars takes no sign of its own, so a second sign is refused here.
    if (text.empty() || text.front() == '+' || text.front() == '-') {
        return 0;
    }
    // Held in 64 bits so that the digits of -2147483648, one more than an int32 can hold, fit
    // before the sign is applied.
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses text with a number in front, such as "3a", where from_chars itself
    // reports success.
    if (error != std::errc() || end != text.data() + text.size()) {
        return 0;
    }
    value = negative ? -value : value;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

class Version::DefaultImpl final : public Version {
public:
    explicit DefaultImpl(std::string value) : m_value(std::move(value)) {
        // Reads m_value, since the parameter was already moved from in the initializer list.
        const Parts parts = ReadParts(m_value);
        m_year = parts[0];
        m_month = parts[1];
        m_day = parts[2];
        m_number = parts[3];
    }

    const std::string& Value() const override { return m_value; }
    void SetValue(std::string value) override { m_value = std::move(value); }
    std::int32_t Year() const override { return m_year; }
    void SetYear(std::int32_t value) override { m_year = value; }
    std::int32_t Month() const override { return m_month; }
    void SetMonth(std::int32_t value) override { m_month = value; }
    std::int32_t Day() const override { return m_day; }
    void SetDay(std::int32_t value) override { m_day = value; }
    std::int32_t Number() const override { return m_number; }
    void SetNumber(std::int32_t value) override { m_number = value; }

private:
    std::string m_value;
    std::int32_t m_year = 0;
    std::int32_t m_month = 0;
    std::int32_t m_day = 0;
    std::int32_t m_number = 0;
};

const Version& Version::Default() {
    static const DefaultImpl instance{std::string(DEFAULT_VALUE)};
    return instance;
}

Version::Parts Version::ReadParts(std::string_view text) {
    Parts parts{};
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const auto dot = text.find('.');
        // Without a further dot, substr takes the whole rest. For "2020.1" the first pass reads
        // 2020, the second reads 1 and stops, and the last two parts keep their initial 0.
        parts[index] = ReadPart(text.substr(0, dot));
        if (dot == std::string_view::npos) {
            break;
        }
        text.remove_prefix(dot + 1);
    }
    return parts;
}

int Version::Order(const Parts& other) const {
    const Parts mine = PartsOf();
    for (std::size_t index = 0; index < mine.size(); ++index) {
        // The first differing part decides: 2019.10.31.0 against 2019.11.1.0 gives -1 at the
        // month, and the day is not looked at.
        if (mine[index] != other[index]) {
            return mine[index] > other[index] ? 1 : -1;
        }
    }
    return 0;
}

}  // namespace VRDA::Domain::AssetBundle
