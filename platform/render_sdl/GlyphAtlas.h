#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace Platform::UI {
class FontLibrary;
}

namespace Platform::RenderSdl {

// The glyphs text is drawn from: for each face and pixel size an atlas of white glyphs (the
// colour comes from the vertices), each rendered by SDL2_ttf once, on first use. A glyph's
// picture is as tall as the face's line at its size and starts at the left of its advance, so
// it lands on the quad the text's layout gave it.
class GlyphAtlas {
public:
    static constexpr int PAGE_SIZE = 1024;

    struct Glyph {
        SDL_Texture* page = nullptr;  // null: nothing to draw (a blank or an unknown glyph)
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    explicit GlyphAtlas(SDL_Renderer* renderer);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const Glyph& Get(UI::FontLibrary& font, int size, char32_t codepoint);

    std::size_t PageCount() const;
    std::size_t GlyphCount() const;

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        int shelfX = 0;
        int shelfY = 0;
        int shelfHeight = 0;
    };
    struct SizeAtlas {
        _TTF_Font* font = nullptr;
        std::vector<Page> pages;
        std::unordered_map<char32_t, Glyph> glyphs;
    };
    struct Key {
        const UI::FontLibrary* font;
        int size;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept {
            return std::hash<const void*>()(key.font) ^
                   (static_cast<std::size_t>(key.size) * 0x9E3779B97F4A7C15ull);
        }
    };

    SizeAtlas& Atlas(UI::FontLibrary& font, int size);
    Glyph Render(SizeAtlas& atlas, char32_t codepoint);

    SDL_Renderer* m_renderer;
    std::uint32_t m_format;  // the layout of the pages' pixels
    std::unordered_map<Key, std::unique_ptr<SizeAtlas>, KeyHash> m_atlases;
};

}  // namespace Platform::RenderSdl
