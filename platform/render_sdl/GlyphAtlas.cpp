/*
 * Turns a font, size, codepoint and colour into a patch of a texture page, going through two
 * caches on the way. Get looks for a placed glyph first; on a miss InkOf supplies the trimmed
 * coverage, rendering it if need be, and Place colours that coverage and uploads it to the face's
 * newest page. Coverage is kept apart from placed glyphs so that a second colour of the same glyph
 * costs an upload but no new rendering. References from Get stay good until BeginFrame clears the
 * caches, so it has to run before a frame's first Get.
 */
#include "platform/render_sdl/GlyphAtlas.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/render_sdl/TextureCache.h"
#include "platform/ui/FontLibrary.h"

namespace Platform::RenderSdl {

namespace {

// Size in the high word, codepoint in the low one: size 24 with codepoint 65 gives (24 << 32) |
// 65. Going through the unsigned 32-bit type keeps a sign from spreading over the upper bits.
std::uint64_t InkKey(int size, char32_t codepoint) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(size)) << 32) | codepoint;
}

// Fills all 64 bits: colour in bits 40 to 63, size in 21 to 39, codepoint in 0 to 20. Alpha has no
// place in the key, so one glyph serves every opacity of its colour.
std::uint64_t GlyphKey(int size, char32_t codepoint, SDL_Color colour) {
    // A codepoint needs 21 bits and a pixel size far fewer than the 19 left beside the colour.
    const std::uint64_t rgb = (std::uint64_t{colour.r} << 16) | (std::uint64_t{colour.g} << 8) | colour.b;
    return (rgb << 40) | (static_cast<std::uint64_t>(static_cast<std::uint32_t>(size) & 0x7FFFF) << 21) |
           (codepoint & 0x1FFFFF);
}

}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer)
    : m_renderer(renderer),
      m_format(TextureCache::PictureFormat(renderer)),
      m_bakesColour(TextureCache::IsSoftware(renderer)) {}

// Has to run while the renderer still lives, since destroying an SDL renderer frees its textures
// too.
GlyphAtlas::~GlyphAtlas() {
    for (auto& [key, face] : m_faces) {
        for (Page& page : face->pages) {
            SDL_DestroyTexture(page.texture);
        }
        for (auto& [size, font] : face->fonts) {
            TTF_CloseFont(font);
        }
    }
}

// Faces are told apart by the address of their FontLibrary, not by path, so a library has to stay
// where it is while the atlas knows it. The FaceAtlas sits behind a pointer and keeps its address
// when the map grows.
GlyphAtlas::FaceAtlas& GlyphAtlas::Face(UI::FontLibrary& font) {
    auto& slot = m_faces[&font];
    if (!slot) {
        slot = std::make_unique<FaceAtlas>();
    }
    return *slot;
}

// Opens a font once per size and keeps it open until the destructor; BeginFrame leaves fonts
// alone. Throws when the font renderer does not start or the file does not open.
_TTF_Font* GlyphAtlas::Font(FaceAtlas& face, UI::FontLibrary& library, int size) {
    auto& slot = face.fonts[size];
    if (!slot) {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            throw InvalidOperationException(std::string("Cannot start the font renderer: ") + TTF_GetError());
        }
        slot = TTF_OpenFontIndex(library.Path().c_str(), size, library.FaceIndex());
        if (!slot) {
            // Takes back the entry the lookup above created, so this failure leaves no null font
            // behind and a later call tries again. The slot reference is dead from here on.
            face.fonts.erase(size);
            throw IOException("Cannot open the font " + library.Path().string() + ": " + TTF_GetError());
        }
    }
    return slot;
}

// The result is stored whatever it is: a space, or a glyph that could not be rendered, leaves an
// Ink with empty alpha, which Place turns into a blank without rendering again.
const GlyphAtlas::Ink& GlyphAtlas::InkOf(FaceAtlas& face, UI::FontLibrary& library, int size,
                                         char32_t codepoint) {
    const std::uint64_t key = InkKey(size, codepoint);
    if (auto found = face.inks.find(key); found != face.inks.end()) {
        return found->second;
    }
    Ink ink;
    // Rendered in opaque white because only the alpha is kept; the colour comes in at Place.
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(
        Font(face, library, size), static_cast<Uint32>(codepoint), SDL_Color{255, 255, 255, 255});
    // The conversion fixes the layout that alphaAt relies on, with alpha in the top byte of each
    // 32-bit pixel.
    SDL_Surface* surface =
        rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(rendered);
    if (surface) {
        const auto alphaAt = [surface](int x, int y) {
            // Rows are pitch bytes apart, which may be more than four times the width, so the step
            // is made in bytes before the cast to pixels.
            const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
            return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
        };
        // The transparent rim is dropped: blending it changes no pixel, and it is most of the box.
        int minX = surface->w, minY = surface->h, maxX = -1, maxY = -1;
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                if (alphaAt(x, y) != 0) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
            }
        }
        // maxX stays at -1 when no pixel has any coverage. Otherwise both bounds are inclusive:
        // ink in columns 3 to 10 gives left 3 and width 8. The cap at PAGE_SIZE keeps the upload
        // rectangle within a page.
        if (maxX >= 0) {
            ink.left = minX;
            ink.top = minY;
            ink.width = std::min(maxX - minX + 1, PAGE_SIZE);
            ink.height = std::min(maxY - minY + 1, PAGE_SIZE);
            ink.alpha.resize(static_cast<std::size_t>(ink.width) * static_cast<std::size_t>(ink.height));
            for (int y = 0; y < ink.height; ++y) {
                for (int x = 0; x < ink.width; ++x) {
                    ink.alpha[static_cast<std::size_t>(y) * ink.width + x] = alphaAt(minX + x, minY + y);
                }
            }
        }
        SDL_FreeSurface(surface);
    }
    return face.inks.emplace(key, std::move(ink)).first->second;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(UI::FontLibrary& font, int size, char32_t codepoint,
                                         SDL_Color colour) {
    // A size of zero or less is drawn as 1, before it reaches a key or the font.
    size = std::max(size, 1);
    if (!m_bakesColour) {
        // With one colour for all requests, every tint shares a single key and a single picture.
        colour = {255, 255, 255, 255};
    }
    FaceAtlas& face = Face(font);
    const std::uint64_t key = GlyphKey(size, codepoint, colour);
    if (auto found = face.glyphs.find(key); found != face.glyphs.end()) {
        return found->second;
    }
    const Ink& ink = InkOf(face, font, size, codepoint);
    return face.glyphs.emplace(key, Place(face, ink, colour)).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::Place(FaceAtlas& face, const Ink& ink, SDL_Color colour) {
    // No ink takes no room on a page; the default Glyph has a null page.
    if (ink.alpha.empty()) {
        return {};
    }
    const int w = ink.width;
    const int h = ink.height;
    // Shelf packing with a pixel of air around each glyph, so linear filtering never bleeds
    // a neighbour in.
    Page* page = face.pages.empty() ? nullptr : &face.pages.back();
    // Only the newest page is filled. A glyph that does not fit to the right starts a new shelf
    // below the tallest one of the current shelf: at shelfX 994 a width of 30 needs 1025 and moves
    // down, at 993 it needs 1024 and stays.
    if (page && page->shelfX + w + 1 > PAGE_SIZE) {
        page->shelfX = 0;
        page->shelfY += page->shelfHeight + 1;
        page->shelfHeight = 0;
    }
    if (!page || page->shelfY + h + 1 > PAGE_SIZE) {
        Page fresh;
        fresh.texture =
            SDL_CreateTexture(m_renderer, m_format, SDL_TEXTUREACCESS_STATIC, PAGE_SIZE, PAGE_SIZE);
        // Get caches this blank like any other glyph, so it stands until the caches are next
        // cleared.
        if (!fresh.texture) {
            Log::Warning(std::string("Cannot make a glyph page: ") + SDL_GetError());
            return {};
        }
        SDL_SetTextureBlendMode(fresh.texture, SDL_BLENDMODE_BLEND);
        // A new texture's contents are undefined. Zeroing it makes the gaps between glyphs
        // transparent, which is what filtering at a glyph's edge then picks up.
        std::vector<Uint32> clear(static_cast<std::size_t>(PAGE_SIZE) * PAGE_SIZE, 0);
        SDL_UpdateTexture(fresh.texture, nullptr, clear.data(), PAGE_SIZE * 4);
        face.pages.push_back(fresh);
        page = &face.pages.back();
    }
    // Both layouts keep a byte per channel; only where each channel sits differs.
    const bool argb = m_format == SDL_PIXELFORMAT_ARGB8888;
    // Red 255, green 128, blue 0 becomes 0xFF8000 in the ARGB layout and 0x0080FF in the other.
    // The colour is not multiplied by the coverage, as SDL_BLENDMODE_BLEND expects.
    const std::uint32_t rgb =
        argb ? (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b
             : (std::uint32_t{colour.b} << 16) | (std::uint32_t{colour.g} << 8) | colour.r;
    m_upload.resize(ink.alpha.size());
    for (std::size_t i = 0; i < ink.alpha.size(); ++i) {
        m_upload[i] = (std::uint32_t{ink.alpha[i]} << 24) | rgb;
    }
    // Takes the shelf position before it is moved on below.
    Glyph glyph{page->texture, page->shelfX, page->shelfY, w, h, ink.left, ink.top};
    const SDL_Rect target{glyph.x, glyph.y, w, h};
    SDL_UpdateTexture(page->texture, &target, m_upload.data(), w * 4);
    page->shelfX += w + 1;
    page->shelfHeight = std::max(page->shelfHeight, h);
    return glyph;
}

void GlyphAtlas::BeginFrame() {
    // The budget is for all faces together, and exactly PAGE_BUDGET pages are still kept; the
    // fifth triggers the clearing.
    if (PageCount() <= PAGE_BUDGET) {
        return;
    }
    for (auto& [key, face] : m_faces) {
        for (Page& page : face->pages) {
            SDL_DestroyTexture(page.texture);
        }
        face->pages.clear();
        // Placed glyphs point into the textures just destroyed, so they must go along with the
        // pages.
        face->glyphs.clear();
        face->inks.clear();
    }
}

std::size_t GlyphAtlas::PageCount() const {
    std::size_t count = 0;
    for (const auto& [key, face] : m_faces) {
        count += face->pages.size();
    }
    return count;
}

// Counts cached entries, blanks included, and one per colour where colours are baked.
std::size_t GlyphAtlas::GlyphCount() const {
    std::size_t count = 0;
    for (const auto& [key, face] : m_faces) {
        count += face->glyphs.size();
    }
    return count;
}

}  // namespace Platform::RenderSdl
