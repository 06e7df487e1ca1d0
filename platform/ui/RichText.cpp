/*
 * Turns tagged text into styled runs in three passes. Tokenise cuts it into plain pieces and
 * well-formed tags, Match marks the tags that have a partner, and ParseRichText walks the tokens
 * with one stack of colours and one of sizes, putting unmatched tags back as text. Matching must
 * be finished before runs are built, since an opening tag counts only if a later closer pairs with
 * it.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Platform::UI {

namespace {

enum class TagKind { Color, Size };

// The raw field keeps a tag exactly as written, so that an unmatched one can go back into the
// text. The color field is filled only for opening colour tags and size only for opening size
// tags.
struct Token {
    enum class Type { Text, Open, Close } type = Type::Text;
    TagKind kind = TagKind::Color;
    std::string raw;
    std::optional<Color> color;
    int size = 0;
    bool matched = false;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The character is taken as unsigned because std::tolower is undefined for the negative values
    // that UTF-8 bytes have where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Reads one tag starting at '<'; answers the token and its length, or none for plain text.
std::optional<Token> ReadTag(std::string_view text, std::size_t& length) {
    // The first '>' ends the tag, even inside quotes.
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view body = text.substr(1, end - 1);
    length = end + 1;
    Token token;
    token.raw = std::string(text.substr(0, length));
    // Tag names are compared exactly, so "</Color>" is plain text, although colour names may be in
    // any case.
    if (body == "/color" || body == "/size") {
        token.type = Token::Type::Close;
        token.kind = body == "/color" ? TagKind::Color : TagKind::Size;
        return token;
    }
    const std::size_t equals = body.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view name = body.substr(0, equals);
    std::string_view value = body.substr(equals + 1);
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    token.type = Token::Type::Open;
    if (name == "color") {
        token.kind = TagKind::Color;
        token.color = ParseHtmlColor(value);
        return token.color ? std::optional<Token>(token) : std::nullopt;
    }
    if (name == "size") {
        token.kind = TagKind::Size;
        // Sizes come in fractions too ("66.67"); the text is drawn at the nearest whole size.
        float size = 0;
        const auto [ptr, error] =
            std::from_chars(value.data(), value.data() + value.size(), size, std::chars_format::fixed);
        // The whole value must be a number, so "20px" is refused. The negated comparison also
        // refuses NaN, and 0.5 is the smallest size that still rounds to 1.
        if (error != std::errc() || ptr != value.data() + value.size() || !(size >= 0.5f) ||
            size > 10000.0f) {
            return std::nullopt;
        }
        token.size = static_cast<int>(std::lround(size));
        return token;
    }
    return std::nullopt;
}

std::vector<Token> Tokenise(std::string_view text) {
    std::vector<Token> tokens;
    auto addText = [&](std::string_view piece) {
        if (piece.empty())
            return;
        // Joining neighbouring pieces keeps a stray '<' from splitting the text: "a<b" ends up as
        // one token.
        if (!tokens.empty() && tokens.back().type == Token::Type::Text) {
            tokens.back().raw += piece;
        } else {
            tokens.push_back({Token::Type::Text, TagKind::Color, std::string(piece), std::nullopt, 0, true});
        }
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            addText(text.substr(i));
            break;
        }
        addText(text.substr(i, open - i));
        std::size_t length = 0;
        if (auto tag = ReadTag(text.substr(open), length)) {
            tokens.push_back(std::move(*tag));
            i = open + length;
        } else {
            // Only the '<' itself is taken as text and the scan resumes right after it, so in
            // "<b<color=red>" the inner tag is still found.
            addText("<");
            i = open + 1;
        }
    }
    return tokens;
}

// Pairs every closer with the nearest open tag of its kind; tags left unpaired become text.
void Match(std::vector<Token>& tokens) {
    // Indices of the opening tags still waiting for a closer, the innermost last.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& token = tokens[i];
        if (token.type == Token::Type::Open) {
            open.push_back(i);
        } else if (token.type == Token::Type::Close) {
            // Counting down this way ends properly with an unsigned index and does nothing when
            // the list is empty.
            for (std::size_t k = open.size(); k-- > 0;) {
                if (tokens[open[k]].kind == token.kind) {
                    tokens[open[k]].matched = true;
                    token.matched = true;
                    // This also drops tags of the other kind opened since, which keeps matched
                    // pairs properly nested. In "<color=red><size=20>x</color></size>" the colour
                    // pair matches, while both size tags stay in the text.
                    open.erase(open.begin() + static_cast<std::ptrdiff_t>(k), open.end());
                    break;
                }
            }
        }
    }
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        const std::string_view hex = text.substr(1);
        // Digits are checked before the channels are read, so HexDigit's -1 can't get into a
        // colour value.
        for (char c : hex) {
            if (HexDigit(c) < 0)
                return std::nullopt;
        }
        auto channel = [&](std::size_t index, std::size_t width) {
            // A single digit stands for the same digit doubled, hence the 17: "8" becomes 136,
            // just as "88" does.
            const int value =
                width == 1 ? HexDigit(hex[index]) * 17 : HexDigit(hex[index]) * 16 + HexDigit(hex[index + 1]);
            return static_cast<std::uint8_t>(value);
        };
        switch (hex.size()) {
            case 3:
                return Color32(channel(0, 1), channel(1, 1), channel(2, 1), 255).ToColor();
            case 4:
                return Color32(channel(0, 1), channel(1, 1), channel(2, 1), channel(3, 1)).ToColor();
            case 6:
                return Color32(channel(0, 2), channel(2, 2), channel(4, 2), 255).ToColor();
            case 8:
                return Color32(channel(0, 2), channel(2, 2), channel(4, 2), channel(6, 2)).ToColor();
            default:
                return std::nullopt;
        }
    }
    static const std::pair<const char*, Color> NAMES[] = {
        {"black", Color::Black()}, {"blue", Color::Blue()},     {"clear", Color::Clear()},
        {"cyan", {0, 1, 1, 1}},    {"gray", Color::Gray()},     {"grey", Color::Gray()},
        {"green", Color::Green()}, {"magenta", {1, 0, 1, 1}},   {"red", Color::Red()},
        {"white", Color::White()}, {"yellow", Color::Yellow()},
    };
    const std::string lower = Lower(text);
    for (const auto& [name, color] : NAMES) {
        if (lower == name)
            return color;
    }
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<Token> tokens = Tokenise(text);
    Match(tokens);
    std::vector<TextRun> runs;
    std::vector<Color> colors;
    std::vector<int> sizes;
    // Styles a piece by the tops of the two stacks; an empty stack leaves that part of the style
    // unset.
    auto append = [&](const std::string& piece) {
        TextRun style{{},
                      colors.empty() ? std::nullopt : std::optional(colors.back()),
                      sizes.empty() ? std::nullopt : std::optional(sizes.back())};
        // Comparing with the last run joins pieces around a tag pair that holds no text:
        // "a<color=red></color>b" gives the single run "ab".
        if (!runs.empty() && runs.back().color == style.color && runs.back().size == style.size) {
            runs.back().text += piece;
        } else {
            style.text = piece;
            runs.push_back(std::move(style));
        }
    };
    for (const Token& token : tokens) {
        if (token.type == Token::Type::Text || !token.matched) {
            append(token.raw);
        } else if (token.type == Token::Type::Open) {
            if (token.kind == TagKind::Color)
                colors.push_back(*token.color);
            else
                sizes.push_back(token.size);
        } else if (token.kind == TagKind::Color) {
            // Match paired this closer with the nearest open colour tag, so that tag's colour is
            // on top and the stack is not empty.
            colors.pop_back();
        } else {
            sizes.pop_back();
        }
    }
    return runs;
}

}  // namespace Platform::UI
