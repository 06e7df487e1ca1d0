#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace Platform::UI {
class FontLibrary;
}

namespace Platform::RenderSdl {

// The glyphs text is drawn from: one atlas per face, whose pages hold the glyphs of every size,
// so a label of mixed sizes and colours, and the labels after it, come from one texture and go
// to the renderer together. Each glyph is rendered by SDL2_ttf once per size, on first use, and
// kept trimmed to its ink, placed by its offset from the box its layout gave it (the line's
// height, from the left of its advance).
//
// On the software renderer a picture blended under a colour modulation costs about six times an
// unmodulated one, so there the glyphs carry their colour (one picture per colour drawn) and are
// drawn in white, keeping only the alpha to modulate; elsewhere they are white and the vertices
// colour them. Colours drawn once would fill pages for ever: past PAGE_BUDGET pages the atlas
// starts afresh at the next frame.
class GlyphAtlas {
public:
    static constexpr int PAGE_SIZE = 1024;
    static constexpr std::size_t PAGE_BUDGET = 4;

    struct Glyph {
        SDL_Texture* page = nullptr;  // null: nothing to draw (a blank or an unknown glyph)
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int left = 0;  // the picture's offset from the glyph box's left-top corner, in pixels
        int top = 0;
    };

    explicit GlyphAtlas(SDL_Renderer* renderer);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph as drawn in colour (only its red, green and blue count).
    const Glyph& Get(UI::FontLibrary& font, int size, char32_t codepoint, SDL_Color colour);
    // The vertex colour that draws a glyph got for colour.
    SDL_Color VertexColour(SDL_Color colour) const noexcept {
        return m_bakesColour ? SDL_Color{255, 255, 255, colour.a} : colour;
    }
    bool BakesColour() const noexcept { return m_bakesColour; }
    // Between frames (no glyph of the last one is still to be drawn): starts afresh when over budget.
    void BeginFrame();

    std::size_t PageCount() const;
    std::size_t GlyphCount() const;

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        int shelfX = 0;
        int shelfY = 0;
        int shelfHeight = 0;
    };
    // A glyph's ink as SDL2_ttf renders it, its coverage one byte a pixel.
    struct Ink {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> alpha;
    };
    struct FaceAtlas {
        std::unordered_map<int, _TTF_Font*> fonts;        // by pixel size
        std::unordered_map<std::uint64_t, Ink> inks;      // by size and codepoint
        std::unordered_map<std::uint64_t, Glyph> glyphs;  // by size, codepoint and colour
        std::vector<Page> pages;
    };

    FaceAtlas& Face(UI::FontLibrary& font);
    _TTF_Font* Font(FaceAtlas& face, UI::FontLibrary& library, int size);
    const Ink& InkOf(FaceAtlas& face, UI::FontLibrary& library, int size, char32_t codepoint);
    Glyph Place(FaceAtlas& face, const Ink& ink, SDL_Color colour);

    SDL_Renderer* m_renderer;
    std::uint32_t m_format;  // the layout of the pages' pixels
    bool m_bakesColour;
    std::unordered_map<const UI::FontLibrary*, std::unique_ptr<FaceAtlas>> m_faces;
    std::vector<std::uint32_t> m_upload;
};

}  // namespace Platform::RenderSdl
