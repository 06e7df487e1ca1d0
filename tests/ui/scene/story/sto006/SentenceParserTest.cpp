#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/scene/story/sto006/data/SentenceParser.h"

namespace VRDA::UI::Scene::Story::STO006::Data {
namespace {

std::string Times(const std::string& text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += text;
    }
    return out;
}

TEST(SentenceParserTest, LinesBreakAt30UnitsKeepingOneClosingMark) {
    const std::string a30 = Times("あ", 30);
    // U+1F600, a pair of UTF-16 units.
    const std::string pair = "\xF0\x9F\x98\x80";
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a\n\nb", {"a", "", "b"}},
        {a30, {a30}},
        {a30 + "い", {a30, "い"}},
        {a30 + "。", {a30 + "。"}},
        {a30 + "。」続き", {a30 + "。", "」続き"}},
        {a30 + "。\n続き", {a30 + "。", "続き"}},
        {a30 + "\n続き", {a30, "続き"}},
        {a30 + "\n", {a30}},
        {Times("a", 61), {Times("a", 30), Times("a", 30), "a"}},
        {"a\rb", {"a\rb"}},
        // A pair whose first unit is the 30th stays whole on its line.
        {Times("あ", 29) + pair + "い", {Times("あ", 29) + pair, "い"}},
        // Fifteen pairs fill a line of 30 units.
        {Times(pair, 16), {Times(pair, 15), pair}},
        {Times("あ", 28) + pair + "。", {Times("あ", 28) + pair + "。"}},
    };
    const SentenceParser parser;
    for (const auto& c : cases) {
        EXPECT_EQ(parser.Parser(c.text), c.lines) << c.text;
    }
}

// An overlong form of a line feed broke the line there. Bytes that are not UTF-8 are no line feed and
// no closing mark: each stands as one unit of its own and stays in the line, as the text code counts it.
TEST(SentenceParserTest, InvalidSequencesAreKeptAsSingleUnitsAndNeverBreakALine) {
    const std::string a29 = Times("あ", 29);
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"an overlong line feed", "a\xC0\x8Az", {"a\xC0\x8Az"}},
        {"an overlong line feed in three bytes", "a\xE0\x80\x8Az", {"a\xE0\x80\x8Az"}},
        {"an overlong line feed in four bytes", "a\xF0\x80\x80\x8Az", {"a\xF0\x80\x80\x8Az"}},
        // Overlong forms of 。 and a surrogate's encoding: never taken for a closing mark to carry.
        {"an overlong closing mark", a29 + "い\xF0\x83\x80\x82", {a29 + "い", "\xF0\x83\x80\x82"}},
        {"an encoded surrogate", a29 + "い\xED\xA0\x80", {a29 + "い", "\xED\xA0\x80"}},
        {"past the last code point", a29 + "い\xF4\x90\x80\x80", {a29 + "い", "\xF4\x90\x80\x80"}},
        // Each invalid byte counts one unit: 28 + 2 fill the line.
        {"invalid bytes fill a line", Times("あ", 28) + "\xC0\x8Az", {Times("あ", 28) + "\xC0\x8A", "z"}},
        {"a truncated sequence at the end", "a\xE3\x81", {"a\xE3\x81"}},
    };
    const SentenceParser parser;
    for (const auto& c : cases) {
        EXPECT_EQ(parser.Parser(c.text), c.lines) << c.what;
    }
    EXPECT_EQ(SentenceParser::GetNextCharacter("\xC0\x8A", 0), U'\xFFFD');
    EXPECT_EQ(SentenceParser::GetNextCharacter("\xED\xA0\x80", 0), U'\xFFFD');
}

TEST(SentenceParserTest, NamesReplaceTheirPlaceholdersAndNeverOpenATag) {
    const struct {
        const char* text;
        const char* first;
        const char* last;
        const char* result;
    } cases[] = {
        {"%名前%です", "ユイ", "春野", "ユイです"},
        {"こんにちは", "ユイ", "春野", "こんにちは"},
        {"%苗字% %名前%、%名前%!", "ユイ", "春野", "春野 ユイ、ユイ!"},
        {"%名前%", "%苗字%", "春野", "春野"},
        {"%名前%と<b>%苗字%</b>", "<color=red>ユイ", "a<b", "＜color=red>ユイと<b>a＜b</b>"},
    };
    const SentenceParser parser;
    for (const auto& c : cases) {
        EXPECT_EQ(parser.ReplaceName(c.text, c.first, c.last), c.result) << c.text;
    }
    EXPECT_EQ(SentenceParser::GetNextCharacter("aい", 1), U'い');
    EXPECT_EQ(SentenceParser::GetNextCharacter("a", 1), U'\0');
}

}  // namespace
}  // namespace VRDA::UI::Scene::Story::STO006::Data
