/*
 * Caches render-target textures by a key of mesh pieces and keeps count of the pixels they take.
 * BeginFrame advances the frame number and clears out old entries, At finds or restarts an entry,
 * and MakePicture creates its texture from the next frame on. Drop is the one place that destroys
 * a texture and gives its pixels back to the budget.
 */
#include "platform/render_sdl/ComposedImages.h"

#include "platform/assets/Texture2D.h"
#include "platform/render_sdl/TextureCache.h"

namespace Platform::RenderSdl {

// The renderer has to be alive still, because SDL frees a renderer's textures along with it.
ComposedImages::~ComposedImages() {
    for (auto& [key, entry] : m_entries) {
        Drop(entry);
    }
}

void ComposedImages::Drop(Entry& entry) {
    if (entry.picture) {
        SDL_DestroyTexture(entry.picture);
        entry.picture = nullptr;
        m_pixels -= static_cast<std::int64_t>(entry.width) * entry.height;
        --m_pictures;
    }
}

// The reference stays good while other entries are added, since the map does not move its
// elements, but BeginFrame may erase the entry.
ComposedImages::Entry& ComposedImages::At(const std::shared_ptr<Assets::Texture2D>& source,
                                          const std::string& pieces, int width, int height) {
    auto [it, added] = m_entries.try_emplace(pieces);
    Entry& entry = it->second;
    // The key holds the texture's address only: a texture made where a released one was, or one
    // whose pixels changed, is no longer the picture's.
    const bool sameSource =
        !entry.source.owner_before(source) && !source.owner_before(entry.source) && !entry.source.expired();
    if (added || !sameSource || entry.revision != source->Revision()) {
        // Must come before the new width and height are stored, because Drop subtracts the pixels
        // of the old size.
        Drop(entry);
        entry.source = source;
        entry.revision = source->Revision();
        entry.width = width;
        entry.height = height;
        entry.firstFrame = m_frame;
        entry.failed = false;
    }
    entry.lastFrame = m_frame;
    return entry;
}

SDL_Texture* ComposedImages::MakePicture(Entry& entry) {
    // Null also when the picture exists already; that one is read from entry.picture. An entry
    // first seen in frame 5 can get its picture from frame 6.
    if (entry.picture || entry.failed || entry.firstFrame == m_frame) {
        return nullptr;
    }
    const std::int64_t pixels = static_cast<std::int64_t>(entry.width) * entry.height;
    // Four pictures of 1024 by 1024 fill the budget exactly. An entry turned away here is not
    // marked failed, so it can succeed later once other pictures have gone.
    if (m_pixels + pixels > PIXEL_BUDGET) {
        return nullptr;
    }
    entry.picture = SDL_CreateTexture(m_renderer, TextureCache::PictureFormat(m_renderer),
                                      SDL_TEXTUREACCESS_TARGET, entry.width, entry.height);
    if (!entry.picture) {
        entry.failed = true;  // these pieces are drawn one by one from now on
        return nullptr;
    }
    SDL_SetTextureBlendMode(entry.picture, SDL_BLENDMODE_BLEND);
    m_pixels += pixels;
    ++m_pictures;
    return entry.picture;
}

void ComposedImages::BeginFrame() {
    ++m_frame;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // An entry last drawn in frame 10 survives frame 40 and goes in frame 41. An expired
        // source ends it at once, as its texture is gone.
        if (m_frame - it->second.lastFrame > KEEP_FRAMES || it->second.source.expired()) {
            Drop(it->second);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Platform::RenderSdl
