/*
 * Decodes images through SDL2_image into tightly packed RGBA bytes and gives checked access to
 * them. Files and memory blocks both end in FromSurface, which converts the decoded surface,
 * copies its rows and frees it. ByteCount sets the buffer size that the constructors work to.
 */
#include "platform/assets/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/core/Exceptions.h"

namespace Platform::Assets {

namespace {

std::size_t ByteCount(int width, int height) {
    if (width < 0 || height < 0) {
        throw ArgumentOutOfRangeException("A texture cannot have a negative size.");
    }
    // Widened before multiplying, since 40000 by 40000 pixels need 6,400,000,000 bytes, more than
    // a 32-bit int holds. A zero side gives an empty buffer.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// Takes ownership of surface; converts whatever the decoder produced to byte-ordered RGBA.
std::shared_ptr<Texture2D> FromSurface(SDL_Surface* surface, std::string name) {
    if (!surface) {
        throw IOException("Cannot decode the image " + name + ": " + SDL_GetError());
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the result is checked, so the source surface is released whether or not the
    // conversion worked.
    SDL_FreeSurface(surface);
    if (!rgba) {
        throw IOException("Cannot convert the image " + name + ": " + SDL_GetError());
    }
    const int width = rgba->w;
    const int height = rgba->h;
    std::vector<std::uint8_t> pixels(ByteCount(width, height));
    SDL_LockSurface(rgba);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // SDL may pad its rows, so one block copy could shift the image. With width 3 and a pitch of
    // 16, row 1 is read from byte 16 and written to byte 12.
    for (int y = 0; y < height; ++y) {
        std::memcpy(pixels.data() + row * static_cast<std::size_t>(y),
                    source + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y), row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return std::make_shared<Texture2D>(width, height, std::move(pixels), std::move(name));
}

}  // namespace

Texture2D::Texture2D(int width, int height, std::string name)
    : m_name(std::move(name)), m_width(width), m_height(height), m_pixels(ByteCount(width, height)) {}

Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : m_name(std::move(name)), m_width(width), m_height(height), m_pixels(std::move(rgba)) {
    // Checks the member because rgba has already been moved from. A negative size throws from
    // ByteCount instead.
    if (m_pixels.size() != ByteCount(width, height)) {
        throw ArgumentException("The pixel data does not match the texture's size.");
    }
}

std::shared_ptr<Texture2D> Texture2D::LoadFile(const std::filesystem::path& path) {
    // A failed load gives a null surface, which FromSurface turns into the IOException. The
    // texture is named after the file without folder or extension: "icons/star.png" becomes
    // "star".
    return FromSurface(IMG_Load(path.c_str()), path.stem().string());
}

std::shared_ptr<Texture2D> Texture2D::LoadImage(std::span<const std::uint8_t> encoded, std::string name) {
    if (encoded.empty()) {
        throw IOException("Cannot decode the image " + name + ": no data.");
    }
    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    // The 1 has SDL2_image close the stream, also when decoding fails. Decoding ends within this
    // call, so the encoded bytes need not outlive it.
    return FromSurface(IMG_Load_RW(stream, 1), std::move(name));
}

std::uint32_t Texture2D::GetPixelRGBA(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        throw ArgumentOutOfRangeException("The pixel lies outside the texture.");
    }
    // In a texture 4 wide, column 2 of row 1 starts at byte (1 * 4 + 2) * 4 = 24.
    const std::uint8_t* p =
        m_pixels.data() +
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4;
    // Red lands in the highest byte on every platform: 255, 128, 0, 255 gives 0xFF8000FF.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void Texture2D::SetPixels(std::vector<std::uint8_t> rgba) {
    if (rgba.size() != m_pixels.size()) {
        throw ArgumentException("The pixel data does not match the texture's size.");
    }
    m_pixels = std::move(rgba);
    // Raised only after the swap succeeded, so a rejected buffer leaves both pixels and revision
    // as they were.
    ++m_revision;
}

}  // namespace Platform::Assets
