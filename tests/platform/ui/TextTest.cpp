#include <SDL_ttf.h>
#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/FontLibrary.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace Platform::UI::Testing {
namespace {

// Measures with SDL2_ttf directly, on the same face the widgets use.
struct DirectMeasure {
    explicit DirectMeasure(int size)
        : font((FontLibrary::Default(), TTF_OpenFontIndex(FontLibrary::Default().Path().c_str(), size, 0))) {}
    ~DirectMeasure() { TTF_CloseFont(font); }
    Engine::Vector2 Size(const std::string& text) const {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, text.c_str(), &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    TTF_Font* font;
};

class TextTest : public UiTest {
protected:
    Text& MakeText(const std::string& value, int size = 30, float width = 1000) {
        auto& text = MakeRect("Label", canvasObject, {}, {width, 200})->AddComponent<Text>();
        text.SetFontSize(size);
        text.SetText(value);
        return text;
    }
};

TEST_F(TextTest, PlainTextMeasuresAsTheFaceDoesAndTagsCountForNothing) {
    const DirectMeasure face(30);
    for (const std::string plain : {"Hello, world", "所持数 1,234", "g"}) {
        Text& text = MakeText(plain);
        EXPECT_EQ(text.PreferredWidth(), face.Size(plain).x) << plain;
        EXPECT_EQ(text.PreferredHeight(), face.Size(plain).y) << plain;
    }
    Text& tagged = MakeText("<color=#FF0000>Hello</color>, <color=red>world</color>");
    EXPECT_EQ(tagged.GetText(), "<color=#FF0000>Hello</color>, <color=red>world</color>");
    EXPECT_EQ(tagged.PreferredWidth(), face.Size("Hello").x + face.Size(", ").x + face.Size("world").x);
    EXPECT_EQ(tagged.PreferredHeight(), face.Size("Hello").y);
}

TEST_F(TextTest, ATabSeparatesLikeASpaceRatherThanDrawingAMissingGlyph) {
    const DirectMeasure face(30);
    Text& text = MakeText("通算\t<color=#eb265e>10</color>日");
    EXPECT_EQ(text.PreferredWidth(), face.Size("通算 ").x + face.Size("10").x + face.Size("日").x);
    text.Mesh();
    EXPECT_EQ(text.Glyphs().size(), 5u);
}

TEST_F(TextTest, CarriageReturnsOfTheDataBreakTheLineOnceAndDrawNoGlyph) {
    const DirectMeasure face(30);
    for (const std::string broken : {"解放条件\r\nランク10", "解放条件\rランク10", "解放条件\nランク10"}) {
        for (const float wrap : {0.0f, 1000.0f}) {
            Text& text = MakeText(broken, 30, 1000);
            const auto lines = text.Layout(wrap);
            ASSERT_EQ(lines.size(), 2u) << broken << " wrap " << wrap;
            EXPECT_EQ(lines[0].width, face.Size("解放条件").x);
            EXPECT_EQ(lines[1].width, face.Size("ランク10").x);
        }
        Text& drawn = MakeText(broken);
        drawn.Mesh();
        EXPECT_EQ(drawn.Glyphs().size(), 9u) << broken;
    }
    // Two breaks in a row stay two: only the pair is one.
    EXPECT_EQ(MakeText("a\r\n\r\nb").Layout(0).size(), 3u);
}

TEST_F(TextTest, SizeTagRaisesItsLineOnly) {
    const DirectMeasure small(20);
    const DirectMeasure large(40);
    Text& text = MakeText("ab<size=40>CD</size>\nef", 20);
    const auto lines = text.Layout(0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].height, large.Size("CD").y);
    EXPECT_EQ(lines[0].width, small.Size("ab").x + large.Size("CD").x);
    EXPECT_EQ(lines[1].height, small.Size("ef").y);
    EXPECT_EQ(text.PreferredHeight(), large.Size("CD").y + small.Size("ef").y);
}

TEST_F(TextTest, WrapsAtSpacesWithinTheWidthAndBreaksUnspacedTextAnywhere) {
    const DirectMeasure face(30);
    const float width = face.Size("word word").x + 2;
    Text& text = MakeText("word word word", 30, width);
    auto lines = text.Layout(width);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].runs[0].text, "word word");
    EXPECT_EQ(lines[1].runs[0].text, "word");
    EXPECT_EQ(text.PreferredHeight(), face.Size("w").y * 2);
    EXPECT_EQ(text.PreferredWidth(), face.Size("word word word").x);

    Text& japanese = MakeText("あいうえおかきくけこ", 30, face.Size("あいう").x + 1);
    lines = japanese.Layout(face.Size("あいう").x + 1);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].runs[0].text, "あいう");
    EXPECT_EQ(lines[3].runs[0].text, "こ");

    text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(text.PreferredHeight(), face.Size("w").y);
}

// Japanese lines break between any two characters, not only at spaces, and keep the marks that may
// neither begin nor end a line with their neighbours. Full-width characters are 30 wide at size 30.
TEST_F(TextTest, JapaneseBreaksBetweenCharactersAndNoClosingMarkBeginsALine) {
    const struct {
        const char* text;
        int columns;  // full-width characters the width holds
        std::vector<std::string> lines;
    } cases[] = {
        // A space early in the line does not waste the rest of it.
        {"おはよう！ 朝のロードワーク、一緒に行くか？",
         15,
         {"おはよう！ 朝のロードワーク、", "一緒に行くか？"}},
        // A closing mark that overflows takes the character before it along.
        {"あいうえお。", 5, {"あいうえ", "お。"}},
        {"あいうえお？", 5, {"あいうえ", "お？"}},
        {"あいうえおっ", 5, {"あいうえ", "おっ"}},
        {"あいうえおー", 5, {"あいうえ", "おー"}},
        // An opening mark goes down with what it opens.
        {"あいう「えお」", 4, {"あいう", "「えお」"}},
        // A run of marks with nothing to break at still wraps somewhere.
        {"。。。。。。", 5, {"。。。。。", "。"}},
        // Latin text between Japanese keeps its words whole.
        {"あいword", 4, {"あい", "word"}},
    };
    for (const auto& c : cases) {
        const float width = 30.0f * static_cast<float>(c.columns) + 2;
        const auto lines = MakeText(c.text, 30, width).Layout(width);
        std::vector<std::string> texts;
        for (const Text::Line& line : lines) {
            texts.push_back(line.runs.empty() ? std::string() : line.runs[0].text);
        }
        EXPECT_EQ(texts, c.lines) << c.text;
    }
}

// The texts of the lines a text is laid out in, the runs of each joined.
std::vector<std::string> LineTexts(const std::vector<Text::Line>& lines) {
    std::vector<std::string> texts;
    for (const Text::Line& line : lines) {
        std::string joined;
        for (const TextRun& run : line.runs) {
            joined += run.text;
        }
        texts.push_back(joined);
    }
    return texts;
}

std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Where the glyphs of a drawn text stand outside its box's width, or empty when none does.
std::string GlyphsOutside(Text& text) {
    text.Mesh();
    const Engine::Rect box = text.LastRect();
    std::string outside;
    for (const GlyphPlacement& glyph : text.Glyphs()) {
        if (glyph.rect.x < box.x - 0.5f || glyph.rect.x + glyph.rect.width > box.x + box.width + 0.5f) {
            outside += " " + Utf8(glyph.codepoint) + " at " + std::to_string(glyph.rect.x - box.x) + ".." +
                       std::to_string(glyph.rect.x + glyph.rect.width - box.x) + " of " +
                       std::to_string(box.width);
        }
    }
    return outside;
}

// The edges of line breaking, each a smallest text that once broke wrong: a line must end at a
// break that keeps every glyph inside the box and every mark with its neighbour, and the spaces at
// a break are gone before the line is aligned.
TEST_F(TextTest, LinesBreakInsideTheBoxAndKeepMarksWithTheirNeighboursAtEveryEdge) {
    const struct {
        const char* text;
        int size;
        float columns;     // the box's width in full-width characters of the size
        const char* fits;  // or, when set, just wider than this text
        TextAnchor alignment;
        std::vector<std::string> lines;
    } cases[] = {
        // What follows the last break is measured again: the small kana may not begin a line, but
        // it and the kana before it do not fit together either.
        {"aa%あッ", 24, 1.92f, nullptr, TextAnchor::UpperLeft, {"aa", "%", "あ", "ッ"}},
        {"40%アップ", 24, 1.92f, nullptr, TextAnchor::UpperLeft, {"40", "%", "ア", "ッ", "プ"}},
        // A space is a break only where no closing mark begins the line after it and no opening
        // mark ends the line before it.
        {"ああ 。", 30, 3.05f, nullptr, TextAnchor::UpperLeft, {"あ", "あ 。"}},
        {"あ「 あ", 30, 3.05f, nullptr, TextAnchor::UpperLeft, {"あ", "「 あ"}},
        // The doubled marks close a sentence as ！ and ？ do, and a word may follow on the next line.
        {"あいう⁉", 30, 3.05f, nullptr, TextAnchor::UpperLeft, {"あい", "う⁉"}},
        {"⁇Gaaaaaaa", 30, 0, "Gaaaaaaa", TextAnchor::UpperLeft, {"⁇", "Gaaaaaaa"}},
        // Spaces that open a hard line are no break above it.
        {" ｛", 30, 1.05f, nullptr, TextAnchor::UpperLeft, {"｛"}},
        {"あ\n ｛", 30, 1.05f, nullptr, TextAnchor::UpperLeft, {"あ", "｛"}},
        // Every space at a break goes, and trailing spaces draw nothing, however the line is aligned.
        {"あ  あ", 30, 1.05f, nullptr, TextAnchor::MiddleCenter, {"あ", "あ"}},
        {"word   word", 30, 0, "word", TextAnchor::UpperRight, {"word", "word"}},
        {"（ ", 30, 1.05f, nullptr, TextAnchor::UpperRight, {"（ "}},
    };
    FontLibrary& font = FontLibrary::Default();
    for (const auto& c : cases) {
        float width = static_cast<float>(c.size) * c.columns;
        if (c.fits != nullptr) {
            width = 1;  // the text is Latin: one byte, one character
            for (const char* at = c.fits; *at != 0; ++at) {
                width += static_cast<float>(font.Advance(static_cast<unsigned char>(*at), c.size));
            }
        }
        Text& text = MakeText(c.text, c.size, width);
        text.SetAlignment(c.alignment);
        EXPECT_EQ(LineTexts(text.Layout(width)), c.lines) << c.text;
        EXPECT_EQ(GlyphsOutside(text), "") << c.text;
    }
}

// Why the lines do not hold the text as it stands but for the spaces at their breaks (all of them,
// on both sides) and spaces that open a hard line, or empty when they do.
std::string Unfaithful(const std::string& text, const std::vector<std::string>& lines) {
    std::size_t at = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::string& line = lines[l];
        bool hard = l == 0;
        if (l > 0 && at < text.size() && text[at] == '\n') {
            ++at;
            hard = true;
        }
        const std::size_t kept =
            line.find_first_not_of(' ') == std::string::npos ? line.size() : line.find_first_not_of(' ');
        std::size_t spaces = 0;
        while (at + spaces < text.size() && text[at + spaces] == ' ') {
            ++spaces;
        }
        if (!hard && (kept > 0 || lines[l - 1].empty() || lines[l - 1].back() == ' ')) {
            return "line " + std::to_string(l) + " breaks without dropping every space at the break";
        }
        if (spaces < kept || text.compare(at + spaces - kept, line.size(), line) != 0) {
            return "line " + std::to_string(l) + " is not what the text holds there";
        }
        at += spaces - kept + line.size();
    }
    return at == text.size() ? std::string() : "the text's end is missing";
}

// Many small random texts of Japanese, marks, Latin, spaces and breaks, some characters set larger
// or smaller by a size tag, in boxes from half a character to a few wide: nothing but the spaces at
// a break is dropped, repeated or moved, and where every character fits the box alone, every glyph
// is drawn inside it however it is aligned.
TEST_F(TextTest, RandomTextsKeepTheirCharactersInOrderAndInsideTheBox) {
    static constexpr std::u32string_view ALPHABET = U"あ漢カ。、ッー「」（）！⁉‼…aWg1%!( \n";
    const TextAnchor alignments[] = {TextAnchor::UpperLeft, TextAnchor::UpperCenter, TextAnchor::UpperRight};
    FontLibrary& font = FontLibrary::Default();
    Text& text = MakeText("");
    text.SetVerticalOverflow(VerticalWrapMode::Overflow);
    std::uint32_t state = 20261231;
    const auto next = [&state](std::size_t bound) {
        state = state * 1664525u + 1013904223u;
        return static_cast<std::size_t>(state >> 8) % bound;
    };
    for (int round = 0; round < 4000; ++round) {
        const int size = 20 + static_cast<int>(next(3)) * 5;
        const float width = static_cast<float>(size) * (0.5f + static_cast<float>(next(50)) / 10.0f);
        std::string value;
        std::string plain;
        std::size_t drawable = 0;
        bool eachFits = true;
        for (std::size_t k = next(13); k > 0; --k) {
            const char32_t c = ALPHABET[next(ALPHABET.size())];
            const int tagged = next(6) == 0 ? 14 + static_cast<int>(next(2)) * 22 : 0;
            plain += Utf8(c);
            value += tagged > 0 ? "<size=" + std::to_string(tagged) + ">" + Utf8(c) + "</size>" : Utf8(c);
            if (c != U' ' && c != U'\n') {
                ++drawable;
                eachFits =
                    eachFits && static_cast<float>(font.Advance(c, tagged > 0 ? tagged : size)) <= width;
            }
        }
        text.SetText(value);
        text.SetFontSize(size);
        text.SetAlignment(alignments[next(3)]);
        text.GetGameObject().GetRectTransform()->SetSizeDelta({width, 200});
        const std::string why = Unfaithful(plain, LineTexts(text.Layout(width)));
        ASSERT_EQ(why, "") << "\"" << value << "\" at " << size << " in " << width;
        if (eachFits) {
            ASSERT_EQ(GlyphsOutside(text), "") << "\"" << value << "\" at " << size << " in " << width;
        } else {
            text.Mesh();
        }
        ASSERT_EQ(text.Glyphs().size(), drawable) << "\"" << value << "\"";
    }
}

// A line as wide as its box stays inside it however it is aligned: the face's measure of a run
// stops short of the last glyph's advance, and centring by it pushed that glyph past the box.
TEST_F(TextTest, AFullLineStaysInsideItsBoxWhateverItsAlignment) {
    const std::string message = "所持上限を超えたアイテム、カードはプレゼントボックスに送付されます。";
    for (const TextAnchor alignment :
         {TextAnchor::UpperLeft, TextAnchor::MiddleCenter, TextAnchor::LowerRight}) {
        Text& text = MakeText(message, 36, 720);
        text.SetAlignment(alignment);
        text.Mesh();
        const Engine::Rect box = text.LastRect();
        ASSERT_FALSE(text.Glyphs().empty());
        for (const GlyphPlacement& glyph : text.Glyphs()) {
            EXPECT_GE(glyph.rect.x, box.x - 0.5f) << static_cast<int>(alignment);
            EXPECT_LE(glyph.rect.x + glyph.rect.width, box.x + box.width + 0.5f)
                << static_cast<int>(alignment);
        }
    }
}

TEST(RichTextTest, TagsBecomeStylesAndEverythingElseStaysText) {
    using Runs = std::vector<TextRun>;
    const Color red = Color::Red();
    const Color halfGreen = Color32(0, 255, 0, 0x80).ToColor();
    const struct {
        const char* text;
        Runs runs;
    } cases[] = {
        {"plain", {{"plain", {}, {}}}},
        {"a<color=#FF0000>b</color>c", {{"a", {}, {}}, {"b", red, {}}, {"c", {}, {}}}},
        {"<color=#00FF0080>x</color>", {{"x", halfGreen, {}}}},
        {"<color=red><size=50>x</size>y</color>", {{"x", red, 50}, {"y", red, {}}}},
        {"<b>bold</b>", {{"<b>bold</b>", {}, {}}}},                // unknown tag
        {"<color=red>open", {{"<color=red>open", {}, {}}}},        // never closed
        {"close</color>", {{"close</color>", {}, {}}}},            // closer alone
        {"<size=big>x</size>", {{"<size=big>x</size>", {}, {}}}},  // malformed value
        {"<size=66.67>4</size>", {{"4", {}, 67}}},                 // a fraction, drawn whole
        {"<size=0>x</size>", {{"<size=0>x</size>", {}, {}}}},
        {"<color=#GGG>x</color>", {{"<color=#GGG>x</color>", {}, {}}}},  // not a colour
        {"1 < 2 > 0", {{"1 < 2 > 0", {}, {}}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseRichText(c.text), c.runs) << c.text;
    }
}

TEST(RichTextTest, HtmlColoursInEveryFormAndByName) {
    const struct {
        const char* text;
        std::optional<Color32> color;
    } cases[] = {
        {"#F00", Color32(255, 0, 0, 255)},
        {"#F008", Color32(255, 0, 0, 0x88)},
        {"#12AB34", Color32(0x12, 0xAB, 0x34, 255)},
        {"#12ab3480", Color32(0x12, 0xAB, 0x34, 0x80)},
        {"white", Color32(255, 255, 255, 255)},
        {"Clear", Color32(0, 0, 0, 0)},
        {"#12345", std::nullopt},
        {"#XYZ", std::nullopt},
        {"12AB34", std::nullopt},
        {"purple", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseHtmlColor(c.text);
        ASSERT_EQ(parsed.has_value(), c.color.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->ToColor32(), *c.color) << c.text;
        }
    }
}

TEST_F(TextTest, MeasuredWidthsAreCachedPerSize) {
    FontLibrary& font = FontLibrary::Default();
    font.ClearMeasureCache();
    Text& text = MakeText("cached label");
    const float first = text.PreferredWidth();
    const std::size_t cached = font.CachedWidthCount();
    EXPECT_GT(cached, 0u);
    Text& again = MakeText("cached label");
    EXPECT_EQ(again.PreferredWidth(), first);
    EXPECT_EQ(font.CachedWidthCount(), cached);
    again.SetFontSize(31);
    again.PreferredWidth();
    EXPECT_EQ(font.CachedWidthCount(), cached + 1);
}

TEST_F(TextTest, MeshHasAGlyphQuadPerVisibleCharacterInItsTagColour) {
    Text& text = MakeText("a <color=#0000FF>b</color>");
    text.SetColor(Color::White());
    const auto& mesh = text.Mesh();
    ASSERT_EQ(mesh.size(), 12u);
    EXPECT_EQ(mesh[0].color, Color32(255, 255, 255, 255));
    EXPECT_EQ(mesh[6].color, Color32(0, 0, 255, 255));
    ASSERT_EQ(text.Glyphs().size(), 2u);
    EXPECT_EQ(text.Glyphs()[1].codepoint, U'b');
    EXPECT_GT(text.Glyphs()[1].rect.x, text.Glyphs()[0].rect.x);
}

TEST_F(TextTest, OutlineAddsFourShiftedCopiesBeneathTheGlyphs) {
    Text& text = MakeText("x");
    const std::vector<UIVertex> plain = text.Mesh();
    auto& outline = text.GetGameObject().AddComponent<Outline>();
    outline.SetEffectColor(Color::Black());
    outline.SetEffectDistance({2, -3});
    const auto& mesh = text.Mesh();
    ASSERT_EQ(mesh.size(), plain.size() * 5);
    const Engine::Vector3 shifts[] = {{2, -3, 0}, {2, 3, 0}, {-2, -3, 0}, {-2, 3, 0}};
    for (std::size_t copy = 0; copy < 4; ++copy) {
        for (std::size_t i = 0; i < plain.size(); ++i) {
            const UIVertex& vertex = mesh[copy * plain.size() + i];
            EXPECT_EQ(vertex.position, plain[i].position + shifts[copy]);
            EXPECT_EQ(vertex.color, Color32(0, 0, 0, 255));
        }
    }
    EXPECT_TRUE(
        std::equal(plain.begin(), plain.end(), mesh.end() - static_cast<std::ptrdiff_t>(plain.size())));

    outline.SetEnabled(false);
    EXPECT_EQ(text.Mesh().size(), plain.size());
}

}  // namespace
}  // namespace Platform::UI::Testing
