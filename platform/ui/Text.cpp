#include "platform/ui/Text.h"

#include <algorithm>
#include <string_view>

#include "platform/ui/FontLibrary.h"

namespace Platform::UI {

namespace {

// Decodes one UTF-8 sequence at index; malformed bytes read as U+FFFD one at a time.
char32_t DecodeAt(const std::string& text, std::size_t& index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    int extra = lead < 0x80           ? 0
                : (lead >> 5) == 0x6  ? 1
                : (lead >> 4) == 0xE  ? 2
                : (lead >> 3) == 0x1E ? 3
                                      : -1;
    if (extra < 0 || index + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
        ++index;
        return extra == 0 ? lead : 0xFFFD;
    }
    char32_t value = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[index + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            ++index;
            return 0xFFFD;
        }
        value = (value << 6) | (next & 0x3F);
    }
    index += static_cast<std::size_t>(extra) + 1;
    return value;
}

// One character of a hard line: where its bytes lie in its run, and its advance at the run's size.
struct Piece {
    char32_t codepoint;
    std::size_t run;
    std::size_t begin;
    std::size_t length;
    float advance;
};

// The doubled exclamation and question marks are set as Japanese punctuation: a line may end after
// one even when a Latin word follows, but none may begin a line.
bool IsDoubledMark(char32_t c) {
    return c == 0x203C || (c >= 0x2047 && c <= 0x2049);
}

// Japanese text has no spaces between its words: a line may end between any two of its characters,
// as long as no closing mark, small kana or prolonged-sound mark begins a line and no opening mark
// ends one. Latin words still break only at their spaces.
bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF) || IsDoubledMark(c);
}

bool MayNotBeginALine(char32_t c) {
    static constexpr std::u32string_view CLOSING =
        U"、。，．,.・：；:;？！?!)]}）］｝」』】〉》〕〙〗〟’”｣ヽヾゝゞ々〻ー゛゜"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ…‥〜～‼⁇⁈⁉";
    return CLOSING.find(c) != std::u32string_view::npos;
}

bool MayNotEndALine(char32_t c) {
    static constexpr std::u32string_view OPENING = U"([{（［｛「『【〈《〔〘〖〝‘“｢";
    return OPENING.find(c) != std::u32string_view::npos;
}

// Whether a line may end after before and the next begin with after, with or without spaces
// between them (spaces are dropped with the break). Spaces make a break between any two
// characters, yet still keep a closing mark with what it closes and an opening one with what it opens.
bool MayBreakBetween(char32_t before, char32_t after, bool spaced) {
    return (spaced || IsWide(before) || IsWide(after)) && !MayNotBeginALine(after) && !MayNotEndALine(before);
}

// Breaks one hard line into lines no wider than width, as [begin, end) ranges of its pieces. A line
// ends at its last break that keeps the marks with their neighbours, and what follows that break is
// measured again from its start. Where a line has no such break, it ends before the character that
// does not fit; a character wider than the box stands on a line of its own. The spaces at a break
// are dropped, on both sides of it; a space never breaks a line by itself, as the line's trailing
// spaces are not drawn.
void BreakHardLine(const std::vector<Piece>& pieces, float width,
                   std::vector<std::pair<std::size_t, std::size_t>>& lines) {
    constexpr std::size_t NONE = static_cast<std::size_t>(-1);
    const std::size_t count = pieces.size();
    std::size_t start = 0;
    while (true) {
        float used = 0;
        std::size_t last = NONE;  // the line's last character that is not a space
        std::size_t breakEnd = NONE;
        std::size_t breakNext = NONE;
        std::size_t i = start;
        for (; i < count; ++i) {
            const Piece& piece = pieces[i];
            if (piece.codepoint == U' ') {
                used += piece.advance;
                continue;
            }
            if (last != NONE && MayBreakBetween(pieces[last].codepoint, piece.codepoint, last + 1 < i)) {
                breakEnd = last + 1;
                breakNext = i;
            }
            if (used + piece.advance > width) {
                if (last != NONE) {
                    break;
                }
                if (i > start) {
                    // Spaces that open a hard line and push its first character out are a break
                    // with nothing before it: dropped, with no empty line above.
                    start = i;
                    used = 0;
                }
            }
            used += piece.advance;
            last = i;
        }
        if (i == count) {
            lines.emplace_back(start, count);
            return;
        }
        if (breakEnd == NONE) {
            breakEnd = last + 1;
            breakNext = i;
        }
        lines.emplace_back(start, breakEnd);
        start = breakNext;
    }
}

}  // namespace

FontLibrary& Text::Font() const {
    return m_font ? *m_font : FontLibrary::Default();
}

void Text::Changed() {
    m_preferredWidthValid = false;
    m_preferredHeightFor = -1;
    SetVerticesDirty();
}

void Text::SetText(std::string text) {
    if (text != m_text) {
        m_text = std::move(text);
        Changed();
    }
}
void Text::SetFontSize(int size) {
    if (size != m_fontSize) {
        m_fontSize = size;
        Changed();
    }
}
void Text::SetAlignment(TextAnchor alignment) {
    m_alignment = alignment;
    SetVerticesDirty();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    m_horizontalOverflow = mode;
    Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    m_verticalOverflow = mode;
    SetVerticesDirty();
}
void Text::SetLineSpacing(float spacing) {
    m_lineSpacing = spacing;
    Changed();
}
void Text::SetBackslashAsYen(bool value) {
    m_backslashAsYen = value;
    Changed();
}
void Text::SetResizeTextForBestFit(bool value) {
    m_bestFit = value;
    SetVerticesDirty();
}
void Text::SetResizeTextMinSize(int size) {
    m_minSize = std::max(size, 1);
    SetVerticesDirty();
}
void Text::SetSupportRichText(bool value) {
    m_richText = value;
    Changed();
}
void Text::SetFont(FontLibrary* font) {
    m_font = font;
    Changed();
}

std::vector<Text::Line> Text::Layout(float wrapWidth, int fontSize) const {
    FontLibrary& font = Font();
    std::vector<TextRun> runs = m_richText ? ParseRichText(m_text) : std::vector<TextRun>{{m_text, {}, {}}};
    if (m_backslashAsYen) {
        for (TextRun& run : runs) {
            for (std::size_t at = run.text.find('\\'); at != std::string::npos;
                 at = run.text.find('\\', at)) {
                run.text.replace(at, 1, "\xC2\xA5");  // U+00A5
            }
        }
    }
    // The face has no glyph for a tab (it would draw as a box): a tab separates like a space.
    // Texts of the data carry line breaks written "\r\n" or "\r" as well as "\n": each is one break.
    for (TextRun& run : runs) {
        std::replace(run.text.begin(), run.text.end(), '\t', ' ');
        for (std::size_t at = run.text.find('\r'); at != std::string::npos; at = run.text.find('\r', at)) {
            if (at + 1 < run.text.size() && run.text[at + 1] == '\n') {
                run.text.erase(at, 1);
            } else {
                run.text[at] = '\n';
            }
        }
    }
    auto sizeOf = [&](const TextRun& run) { return run.size.value_or(fontSize); };

    auto finish = [&](Line& line) {
        int height = line.runs.empty() ? font.Metrics(fontSize).height : 0;
        for (const TextRun& run : line.runs) {
            line.width += static_cast<float>(font.MeasureWidth(run.text, sizeOf(run)));
            height = std::max(height, font.Metrics(sizeOf(run)).height);
        }
        line.height = static_cast<float>(height);
    };
    if (wrapWidth <= 0) {
        // Without wrapping the runs only split at line breaks: no character needs decoding.
        std::vector<Line> result(1);
        for (TextRun& run : runs) {
            std::string_view rest = run.text;
            for (std::size_t cut = rest.find('\n');; cut = rest.find('\n')) {
                const std::string_view piece = rest.substr(0, cut);
                if (!piece.empty()) {
                    result.back().runs.push_back({std::string(piece), run.color, run.size});
                }
                if (cut == std::string_view::npos)
                    break;
                result.emplace_back();
                rest = rest.substr(cut + 1);
            }
        }
        for (Line& line : result)
            finish(line);
        return result;
    }

    // Each hard line is broken into lines as soon as it ends; each piece remembers its run.
    std::vector<Line> result;
    std::vector<Piece> hard;
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    auto breakHard = [&] {
        ranges.clear();
        BreakHardLine(hard, wrapWidth, ranges);
        for (const auto& [begin, end] : ranges) {
            Line line;
            for (std::size_t k = begin; k < end; ++k) {
                const Piece& piece = hard[k];
                const TextRun& run = runs[piece.run];
                if (line.runs.empty() || line.runs.back().color != run.color ||
                    line.runs.back().size != run.size) {
                    line.runs.push_back({{}, run.color, run.size});
                }
                line.runs.back().text.append(run.text, piece.begin, piece.length);
            }
            finish(line);
            result.push_back(std::move(line));
        }
        hard.clear();
    };
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string& text = runs[r].text;
        const int size = sizeOf(runs[r]);
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t start = i;
            const char32_t codepoint = DecodeAt(text, i);
            if (codepoint == U'\n') {
                breakHard();
                continue;
            }
            hard.push_back(
                {codepoint, r, start, i - start, static_cast<float>(font.Advance(codepoint, size))});
        }
    }
    breakHard();
    return result;
}

float Text::StackHeight(const std::vector<Line>& lines) const {
    float height = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        height += i == 0 ? lines[i].height : lines[i].height * m_lineSpacing;
    }
    return height;
}

float Text::PreferredWidth() {
    if (!m_preferredWidthValid) {
        m_preferredWidth = 0;
        if (!m_text.empty()) {
            for (const Line& line : Layout(0)) {
                m_preferredWidth = std::max(m_preferredWidth, line.width);
            }
        }
        m_preferredWidthValid = true;
    }
    return m_preferredWidth;
}

float Text::PreferredHeight() {
    const float wrap = m_horizontalOverflow == HorizontalWrapMode::Wrap ? CurrentRect().width : 0;
    if (m_preferredHeightFor != wrap) {
        m_preferredHeight = m_text.empty() ? 0 : StackHeight(Layout(wrap));
        m_preferredHeightFor = wrap;
    }
    return m_preferredHeight;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    m_glyphs.clear();
    const Engine::Rect rect = LastRect();
    const float wrap = m_horizontalOverflow == HorizontalWrapMode::Wrap ? rect.width : 0;
    int size = m_fontSize;
    std::vector<Line> lines = Layout(wrap, size);
    if (m_bestFit) {
        // Each step down wraps anew, so the height falls with the size though not evenly.
        while (size > m_minSize && StackHeight(lines) > rect.height + 0.5f) {
            lines = Layout(wrap, --size);
        }
    }
    m_appliedSize = size;
    const int column = static_cast<int>(m_alignment) % 3;
    const int row = static_cast<int>(m_alignment) / 3;
    const float total = StackHeight(lines);
    float top = row == 0   ? rect.y + rect.height
                : row == 1 ? rect.y + (rect.height + total) / 2
                           : rect.y + total;
    FontLibrary& font = Font();
    const Color base = GetColor();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const float advance = i == 0 ? line.height : line.height * m_lineSpacing;
        const float bottom = top - advance;
        if (m_verticalOverflow == VerticalWrapMode::Truncate && bottom < rect.y - 0.5f) {
            break;
        }
        // Aligned by the width the glyphs take as placed here, advance after advance: the face's
        // measure of a run stops at the last glyph's ink, and a full line centred by it ran past
        // its box. Spaces after the last glyph draw nothing and count for nothing.
        float drawn = 0;
        float trailing = 0;
        for (const TextRun& run : line.runs) {
            for (std::size_t k = 0; k < run.text.size();) {
                const char32_t codepoint = DecodeAt(run.text, k);
                const auto advance = static_cast<float>(font.Advance(codepoint, run.size.value_or(size)));
                trailing = codepoint == U' ' ? trailing + advance : 0;
                drawn += advance;
            }
        }
        drawn -= trailing;
        float x = column == 0   ? rect.x
                  : column == 1 ? rect.x + (rect.width - drawn) / 2
                                : rect.x + rect.width - drawn;
        for (const TextRun& run : line.runs) {
            const int runSize = run.size.value_or(size);
            const Color color =
                run.color ? Color(run.color->r, run.color->g, run.color->b, run.color->a * base.a) : base;
            const Color32 color32 = color.ToColor32();
            for (std::size_t k = 0; k < run.text.size();) {
                const char32_t codepoint = DecodeAt(run.text, k);
                const auto width = static_cast<float>(font.Advance(codepoint, runSize));
                const Engine::Rect glyph(x, top - line.height, width, line.height);
                if (codepoint != U' ') {
                    vh.AddRect(glyph.Min(), glyph.Max(), {0, 0}, {0, 0}, color32);
                    m_glyphs.push_back({codepoint, runSize, glyph, color32});
                }
                x += width;
            }
        }
        top = bottom;
    }
}

}  // namespace Platform::UI
