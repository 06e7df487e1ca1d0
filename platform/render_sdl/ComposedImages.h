#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace Platform::Assets {
class Texture2D;
}

namespace Platform::RenderSdl {

// Pictures composed from the pieces of an image's mesh (a sliced frame's nine) at the size they
// are drawn, so that the software renderer copies one picture where it would blit and stretch
// each piece: a busy screen's frames are most of its calls and stretched pixels. A picture is
// made once the same pieces of the same texture come back in a later frame (an image whose size
// animates is drawn piece by piece, never composed frame after frame), within a budget of
// pixels, and goes when it has not been drawn for a second.
class ComposedImages {
public:
    static constexpr int KEEP_FRAMES = 30;
    static constexpr std::int64_t PIXEL_BUDGET = 4 * 1024 * 1024;

    struct Entry {
        std::weak_ptr<Assets::Texture2D> source;
        std::uint64_t revision = 0;
        SDL_Texture* picture = nullptr;  // null until the pieces come back in a later frame
        int width = 0;
        int height = 0;
        std::uint64_t firstFrame = 0;
        std::uint64_t lastFrame = 0;
        bool failed = false;  // the renderer could not make the picture
    };

    explicit ComposedImages(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~ComposedImages();
    ComposedImages(const ComposedImages&) = delete;
    ComposedImages& operator=(const ComposedImages&) = delete;

    // The entry of pieces (the key that tells them apart: source's address, then their places in
    // the picture and their texels) of source's picture, a width by height picture, marked as drawn this
    // frame. A changed or replaced texture starts its entry afresh.
    Entry& At(const std::shared_ptr<Assets::Texture2D>& source, const std::string& pieces, int width,
              int height);
    // Makes entry's picture when it may be made now (seen in an earlier frame, within budget);
    // null otherwise. The picture is transparent, to be drawn into.
    SDL_Texture* MakePicture(Entry& entry);
    // Between frames: drops what was not drawn lately.
    void BeginFrame();

    std::size_t PictureCount() const noexcept { return m_pictures; }

private:
    void Drop(Entry& entry);

    SDL_Renderer* m_renderer;
    std::unordered_map<std::string, Entry> m_entries;
    std::uint64_t m_frame = 0;
    std::int64_t m_pixels = 0;
    std::size_t m_pictures = 0;
};

}  // namespace Platform::RenderSdl
