/*
 * Reads a renderer's output back into an RGBA byte buffer that can then be looked up by pixel or
 * written as a PNG. Capture sets the size and fills the buffer together; the lookup and the PNG
 * writer both rely on four bytes a pixel, with no padding between rows.
 */
#include "platform/render_sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "platform/core/Exceptions.h"

namespace Platform::RenderSdl {

Screenshot Screenshot::Capture(SDL_Renderer* renderer) {
    Screenshot shot;
    if (SDL_GetRendererOutputSize(renderer, &shot.m_width, &shot.m_height) != 0) {
        throw InvalidOperationException(std::string("Cannot read the renderer's size: ") + SDL_GetError());
    }
    shot.m_rgba.resize(static_cast<std::size_t>(shot.m_width) * shot.m_height * 4);
    // A clip rectangle left by earlier drawing is dropped and not put back; a caller that still
    // needs it must set it again.
    SDL_RenderSetClipRect(renderer, nullptr);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot.m_rgba.data(),
                             shot.m_width * 4) != 0) {
        throw InvalidOperationException(std::string("Cannot read the drawn pixels: ") + SDL_GetError());
    }
    return shot;
}

UI::Color32 Screenshot::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        throw ArgumentOutOfRangeException("The pixel " + std::to_string(x) + "," + std::to_string(y) +
                                          " is outside the screenshot.");
    }
    // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p = &m_rgba[(static_cast<std::size_t>(y) * m_width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Screenshot::SavePng(const std::filesystem::path& path) const {
    // The surface borrows m_rgba rather than copying it, so freeing it leaves the buffer intact.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(m_rgba.data()), m_width, m_height, 32, m_width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        throw IOException(std::string("Cannot hold the screenshot: ") + SDL_GetError());
    }
    const int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        throw IOException("Cannot write " + path.string() + ": " + IMG_GetError());
    }
}

}  // namespace Platform::RenderSdl
