/*
 * Makes a 32-bit ARGB surface and a software renderer that draws into it, and frees both, the
 * renderer first because it draws into the surface.
 */
#include "platform/render_sdl/OffscreenTarget.h"

#include <string>

#include "platform/core/Exceptions.h"

namespace Platform::RenderSdl {

OffscreenTarget::OffscreenTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw ArgumentOutOfRangeException("An off-screen target has a positive size.");
    }
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!m_surface) {
        throw InvalidOperationException(std::string("Cannot make an off-screen surface: ") + SDL_GetError());
    }
    m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    if (!m_renderer) {
        // The destructor does not run when the constructor throws, so the surface is freed by hand
        // here.
        SDL_FreeSurface(m_surface);
        throw InvalidOperationException(std::string("Cannot make a software renderer: ") + SDL_GetError());
    }
}

OffscreenTarget::~OffscreenTarget() {
    SDL_DestroyRenderer(m_renderer);
    SDL_FreeSurface(m_surface);
}

}  // namespace Platform::RenderSdl
