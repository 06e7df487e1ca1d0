#pragma once

#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

namespace Platform::UI {

class FontLibrary;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// One glyph as laid out, in the graphic's local space, for the renderer to draw from the face.
struct GlyphPlacement {
    char32_t codepoint = 0;
    int size = 0;
    Engine::Rect rect;
    Color32 color;
};

// A line of text. The text is kept exactly as set; with rich text on, its colour and size tags
// are applied when it is measured and drawn and count for neither. Sizes come from the face's
// own measure of each run, so a plain line is exactly as wide as SDL2_ttf says.
class Text : public Graphic {
public:
    struct Line {
        std::vector<TextRun> runs;
        float width = 0;
        float height = 0;
    };

    const std::string& GetText() const noexcept { return m_text; }
    void SetText(std::string text);
    int FontSize() const noexcept { return m_fontSize; }
    void SetFontSize(int size);
    TextAnchor Alignment() const noexcept { return m_alignment; }
    void SetAlignment(TextAnchor alignment);
    HorizontalWrapMode HorizontalOverflow() const noexcept { return m_horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode VerticalOverflow() const noexcept { return m_verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    float LineSpacing() const noexcept { return m_lineSpacing; }
    void SetLineSpacing(float spacing);
    // With best fit on, a text whose lines do not fit the rectangle's height at its font size is
    // drawn at the largest size from minSize up that fits (or at minSize), wrapped anew at each.
    bool ResizeTextForBestFit() const noexcept { return m_bestFit; }
    void SetResizeTextForBestFit(bool value);
    int ResizeTextMinSize() const noexcept { return m_minSize; }
    void SetResizeTextMinSize(int size);
    // The size of the last drawing: the font size, or smaller where best fit shrank it.
    int AppliedFontSize() const noexcept { return m_bestFit ? m_appliedSize : m_fontSize; }
    // A price's prefix is the backslash, which the Japanese convention reads as the yen sign;
    // the shipped face draws U+005C as a backslash, so a price text draws U+00A5 in its place.
    // The text itself stays as set.
    bool BackslashAsYen() const noexcept { return m_backslashAsYen; }
    void SetBackslashAsYen(bool value);
    bool SupportRichText() const noexcept { return m_richText; }
    void SetSupportRichText(bool value);
    void SetFont(FontLibrary* font);
    FontLibrary& Font() const;

    // The widest line with no wrapping.
    float PreferredWidth() override;
    // The lines' height, wrapped at the rectangle's width when wrapping is on.
    float PreferredHeight() override;

    // The lines as laid out in a width (0 or less: no wrapping), at the font size or at size.
    std::vector<Line> Layout(float wrapWidth) const { return Layout(wrapWidth, m_fontSize); }
    std::vector<Line> Layout(float wrapWidth, int size) const;
    // The lines' height as stacked with the line spacing.
    float StackHeight(const std::vector<Line>& lines) const;
    // The glyphs of the last mesh, one per quad before any effect added its own.
    const std::vector<GlyphPlacement>& Glyphs() const noexcept { return m_glyphs; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    void Changed();

    std::string m_text;
    int m_fontSize = 14;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_verticalOverflow = VerticalWrapMode::Truncate;
    float m_lineSpacing = 1;
    bool m_richText = true;
    bool m_backslashAsYen = false;
    bool m_bestFit = false;
    int m_minSize = 10;
    int m_appliedSize = 14;
    FontLibrary* m_font = nullptr;

    bool m_preferredWidthValid = false;
    float m_preferredWidth = 0;
    float m_preferredHeightFor = -1;
    float m_preferredHeight = 0;
    std::vector<GlyphPlacement> m_glyphs;
};

}  // namespace Platform::UI
