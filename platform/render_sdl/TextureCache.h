#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Platform::Assets {
class Texture2D;
}

namespace Platform::RenderSdl {

// The renderer's copies of engine textures: each is uploaded on first use and again only when its
// pixels change (from then on as a streaming texture, since a texture that changed once, a video
// frame, keeps changing); a copy goes when its texture has been released.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The copy of texture, up to date; null when it cannot be made (logged once per texture).
    SDL_Texture* Get(const std::shared_ptr<Assets::Texture2D>& texture);
    // Whether every pixel of the copy is opaque (it can be drawn without blending).
    bool IsOpaque(SDL_Texture* texture) const noexcept { return m_opaque.contains(texture); }
    // Drops the copies whose texture has gone.
    void Sweep();
    std::size_t Count() const noexcept { return m_entries.size(); }
    // How many uploads were made (first ones and updates), for tests.
    std::uint64_t UploadCount() const noexcept { return m_uploads; }

    // The pixel layout pictures are best kept in for renderer: the software renderer blends a
    // picture laid out as its own output without swapping channels per pixel, a third of a busy
    // frame; the others take the engine's RGBA as it is.
    static std::uint32_t PictureFormat(SDL_Renderer* renderer);
    static bool IsSoftware(SDL_Renderer* renderer);

private:
    struct Entry {
        std::weak_ptr<Assets::Texture2D> owner;
        SDL_Texture* texture = nullptr;
        std::uint64_t revision = 0;
        bool streaming = false;
        bool failed = false;
    };
    bool Upload(Entry& entry, const Assets::Texture2D& texture);

    SDL_Renderer* m_renderer;
    std::uint32_t m_format;
    std::vector<std::uint8_t> m_converted;  // an upload's pixels in m_format, when it is not RGBA
    std::unordered_map<const Assets::Texture2D*, Entry> m_entries;
    std::unordered_set<SDL_Texture*> m_opaque;
    std::uint64_t m_uploads = 0;
};

}  // namespace Platform::RenderSdl
