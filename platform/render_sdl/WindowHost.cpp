#include "platform/render_sdl/WindowHost.h"

#include "platform/core/Exceptions.h"
#include "platform/engine/RealTimeHost.h"

namespace Platform::RenderSdl {

bool WindowHost::VideoAvailable(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) {
            *error = SDL_GetError();
        }
        return false;
    }
    // Without a display SDL falls back to drivers that show nothing; those are no window.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        if (error) {
            *error = "no display, only SDL's \"" + driver + "\" video driver";
        }
        return false;
    }
    return true;
}

WindowHost::WindowHost(Engine::RealTimeHost& host, Options options) : m_host(host) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Touches arrive as touches; the mouse stays the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // One start of SDL's video, checked for a real display: a probe that starts and stops it first
    // makes the start that counts a second one.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw InvalidOperationException(std::string("Cannot open the display: ") + SDL_GetError());
    }
    if (const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw InvalidOperationException("Cannot open the display: no display, only SDL's \"" + driver +
                                        "\" video driver");
    }
    m_window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw InvalidOperationException("Cannot open a window: " + error);
    }
    if (!options.software) {
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
    }
    if (!m_renderer) {
        // The software renderer draws into the window's own surface; left to itself, SDL shows that
        // surface through a texture of a hardware renderer, which on a display without a GPU is a
        // second software renderer that costs as much again as the drawing.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m_renderer) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw InvalidOperationException("Cannot make a renderer for the window: " + error);
    }
    m_scene = std::make_unique<SceneRenderer>(m_renderer);
    SDL_StopTextInput();
    UpdateSizes();
    m_host.Loop().SetRenderCallback([this] { RenderFrame(); });
}

WindowHost::~WindowHost() {
    m_host.Loop().SetRenderCallback({});
    m_scene.reset();
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowHost::UpdateSizes() {
    int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
    SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(m_renderer, &outputWidth, &outputHeight);
    m_input.SetSizes(windowWidth, windowHeight, outputWidth, outputHeight);
}

bool WindowHost::PumpEvents() {
    UpdateSizes();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (m_filter && m_filter(event)) {
            continue;
        }
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
             event.window.windowID == SDL_GetWindowID(m_window))) {
            m_closeRequested = true;
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) {
            UpdateSizes();
            continue;
        }
        m_input.Handle(event);
    }
    m_input.UpdateTextInput();
    return !m_closeRequested;
}

void WindowHost::RenderFrame() {
    const bool draws = !m_drawsFrame || m_drawsFrame();
    if (draws) {
        m_scene->Draw();
    }
    if (m_afterDraw) {
        m_afterDraw(m_renderer);
    }
    if (draws) {
        SDL_RenderPresent(m_renderer);
    }
}

void WindowHost::Run() {
    m_host.Run([this] { return PumpEvents(); });
}

}  // namespace Platform::RenderSdl
