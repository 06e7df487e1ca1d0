#pragma once

#include <SDL.h>

namespace Platform::RenderSdl {

// A software surface with a renderer drawing into it: the renderer's own pixels with no
// window and no display (render tests, a run on a machine without a screen).
class OffscreenTarget {
public:
    // Throws InvalidOperationException when SDL cannot make the surface or its renderer.
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SDL_Renderer* Renderer() const noexcept { return m_renderer; }
    SDL_Surface* Surface() const noexcept { return m_surface; }
    int Width() const noexcept { return m_surface->w; }
    int Height() const noexcept { return m_surface->h; }

private:
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
};

}  // namespace Platform::RenderSdl
