#include "platform/render_sdl/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/render_sdl/TextureCache.h"
#include "platform/ui/FontLibrary.h"

namespace Platform::RenderSdl {

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer)
    : m_renderer(renderer), m_format(TextureCache::PictureFormat(renderer)) {}

GlyphAtlas::~GlyphAtlas() {
    for (auto& [key, atlas] : m_atlases) {
        for (Page& page : atlas->pages) {
            SDL_DestroyTexture(page.texture);
        }
        if (atlas->font) {
            TTF_CloseFont(atlas->font);
        }
    }
}

GlyphAtlas::SizeAtlas& GlyphAtlas::Atlas(UI::FontLibrary& font, int size) {
    size = std::max(size, 1);
    auto& slot = m_atlases[Key{&font, size}];
    if (!slot) {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            throw InvalidOperationException(std::string("Cannot start the font renderer: ") + TTF_GetError());
        }
        auto atlas = std::make_unique<SizeAtlas>();
        atlas->font = TTF_OpenFontIndex(font.Path().c_str(), size, font.FaceIndex());
        if (!atlas->font) {
            throw IOException("Cannot open the font " + font.Path().string() + ": " + TTF_GetError());
        }
        slot = std::move(atlas);
    }
    return *slot;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(UI::FontLibrary& font, int size, char32_t codepoint) {
    SizeAtlas& atlas = Atlas(font, size);
    auto it = atlas.glyphs.find(codepoint);
    if (it == atlas.glyphs.end()) {
        it = atlas.glyphs.emplace(codepoint, Render(atlas, codepoint)).first;
    }
    return it->second;
}

GlyphAtlas::Glyph GlyphAtlas::Render(SizeAtlas& atlas, char32_t codepoint) {
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(atlas.font, static_cast<Uint32>(codepoint), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        return {};
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, m_format, 0);
    SDL_FreeSurface(rendered);
    if (!surface) {
        return {};
    }
    const int w = std::min(surface->w, PAGE_SIZE);
    const int h = std::min(surface->h, PAGE_SIZE);
    // Shelf packing with a pixel of air around each glyph, so linear filtering never bleeds
    // a neighbour in.
    Page* page = atlas.pages.empty() ? nullptr : &atlas.pages.back();
    if (page && page->shelfX + w + 1 > PAGE_SIZE) {
        page->shelfX = 0;
        page->shelfY += page->shelfHeight + 1;
        page->shelfHeight = 0;
    }
    if (!page || page->shelfY + h + 1 > PAGE_SIZE) {
        Page fresh;
        fresh.texture =
            SDL_CreateTexture(m_renderer, m_format, SDL_TEXTUREACCESS_STATIC, PAGE_SIZE, PAGE_SIZE);
        if (!fresh.texture) {
            Log::Warning(std::string("Cannot make a glyph page: ") + SDL_GetError());
            SDL_FreeSurface(surface);
            return {};
        }
        SDL_SetTextureBlendMode(fresh.texture, SDL_BLENDMODE_BLEND);
        std::vector<Uint32> clear(static_cast<std::size_t>(PAGE_SIZE) * PAGE_SIZE, 0);
        SDL_UpdateTexture(fresh.texture, nullptr, clear.data(), PAGE_SIZE * 4);
        atlas.pages.push_back(fresh);
        page = &atlas.pages.back();
    }
    Glyph glyph{page->texture, page->shelfX, page->shelfY, w, h};
    const SDL_Rect target{glyph.x, glyph.y, w, h};
    SDL_UpdateTexture(page->texture, &target, surface->pixels, surface->pitch);
    SDL_FreeSurface(surface);
    page->shelfX += w + 1;
    page->shelfHeight = std::max(page->shelfHeight, h);
    return glyph;
}

std::size_t GlyphAtlas::PageCount() const {
    std::size_t count = 0;
    for (const auto& [key, atlas] : m_atlases) {
        count += atlas->pages.size();
    }
    return count;
}

std::size_t GlyphAtlas::GlyphCount() const {
    std::size_t count = 0;
    for (const auto& [key, atlas] : m_atlases) {
        count += atlas->glyphs.size();
    }
    return count;
}

}  // namespace Platform::RenderSdl
