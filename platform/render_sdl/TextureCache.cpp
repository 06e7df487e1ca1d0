/*
 * Keeps one SDL texture for each engine texture asked for, keyed by address, and refreshes it when
 * the revision differs. Get finds or resets the entry and hands it to Upload, which makes the SDL
 * texture when needed, converts the pixels to the renderer's layout and notes whether they are all
 * opaque. Entries hold their owners weakly, so a stale copy stays until Sweep, the destructor or a
 * Get at the same address destroys it.
 */
#include "platform/render_sdl/TextureCache.h"

#include <SDL.h>

#include <string>

#include "platform/assets/Texture2D.h"
#include "platform/core/Log.h"

namespace Platform::RenderSdl {

bool TextureCache::IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::uint32_t TextureCache::PictureFormat(SDL_Renderer* renderer) {
    return IsSoftware(renderer) ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
}

TextureCache::TextureCache(SDL_Renderer* renderer)
    : m_renderer(renderer), m_format(PictureFormat(renderer)) {}

// Must run while the renderer still exists, because SDL destroys a renderer's textures along with
// it.
TextureCache::~TextureCache() {
    for (auto& [key, entry] : m_entries) {
        if (entry.texture) {
            SDL_DestroyTexture(entry.texture);
        }
    }
}

bool TextureCache::Upload(Entry& entry, const Assets::Texture2D& texture) {
    // Revision 1 makes a static texture, revision 2 replaces it with a streaming one, and revision
    // 3 is written into that one in place.
    const bool recreate = !entry.texture || (entry.revision != texture.Revision() && !entry.streaming);
    if (recreate) {
        if (entry.texture) {
            m_opaque.erase(entry.texture);
            SDL_DestroyTexture(entry.texture);
            entry.streaming = true;
        }
        entry.texture = SDL_CreateTexture(
            m_renderer, m_format, entry.streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
            texture.Width(), texture.Height());
        if (!entry.texture) {
            Log::Warning("Cannot make a texture for " + texture.Name() + ": " + SDL_GetError());
            // The failure sticks: Get answers null without another try for as long as this entry
            // lasts.
            entry.failed = true;
            return false;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    const void* pixels = texture.Pixels().data();
    if (m_format != SDL_PIXELFORMAT_RGBA32) {
        // Both layouts take four bytes a pixel, so the buffer size and the row pitch stay the
        // same.
        m_converted.resize(texture.Pixels().size());
        SDL_ConvertPixels(texture.Width(), texture.Height(), SDL_PIXELFORMAT_RGBA32, pixels,
                          texture.Width() * 4, m_format, m_converted.data(), texture.Width() * 4);
        pixels = m_converted.data();
    }
    if (SDL_UpdateTexture(entry.texture, nullptr, pixels, texture.Width() * 4) != 0) {
        Log::Warning("Cannot upload the texture " + texture.Name() + ": " + SDL_GetError());
    }
    bool opaque = true;
    const auto& rgba = texture.Pixels();
    // Starts at the first alpha byte and stops at the first one below 255.
    for (std::size_t i = 3; i < rgba.size() && opaque; i += 4) {
        opaque = rgba[i] == 255;
    }
    if (opaque) {
        m_opaque.insert(entry.texture);
    } else {
        m_opaque.erase(entry.texture);
    }
    entry.revision = texture.Revision();
    ++m_uploads;
    return true;
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<Assets::Texture2D>& texture) {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) {
        return nullptr;
    }
    auto [it, added] = m_entries.try_emplace(texture.get());
    Entry& entry = it->second;
    if (!added && entry.owner.expired()) {
        // A new texture at the address of a released one: start afresh.
        if (entry.texture) {
            m_opaque.erase(entry.texture);
            SDL_DestroyTexture(entry.texture);
        }
        entry = Entry{};
        added = true;
    }
    if (added) {
        entry.owner = texture;
    }
    if (entry.failed) {
        return nullptr;
    }
    // A new entry's revision is 0, so the added test makes sure of its first upload even if the
    // texture also reports 0.
    if (added || entry.revision != texture->Revision()) {
        if (!Upload(entry, *texture)) {
            return nullptr;
        }
    }
    return entry.texture;
}

void TextureCache::Sweep() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.owner.expired()) {
            if (it->second.texture) {
                m_opaque.erase(it->second.texture);
                SDL_DestroyTexture(it->second.texture);
            }
            // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Platform::RenderSdl
