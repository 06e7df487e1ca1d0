#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/render_sdl/InputRouter.h"
#include "platform/render_sdl/SceneRenderer.h"

namespace Platform::Engine {
class RealTimeHost;
}

namespace Platform::RenderSdl {

// The app's window: SDL video with a resizable window that shows the reference screen
// letterboxed, a renderer without vsync (the frame loop paces itself), and the frame loop of a
// RealTimeHost driving it: each frame reads the window's events into the engine's input, the
// loop's render callback draws the tree and presents it. Closing the window ends the run after
// the loop's quit hooks.
class WindowHost {
public:
    struct Options {
        std::string title = "vrda";
        int width = 1280;
        int height = 720;
        // A software renderer even where a hardware one is available (tests read its pixels back
        // exactly).
        bool software = false;
    };

    // Whether SDL can open its video subsystem on a display here (its off-screen and dummy drivers,
    // which it falls back to without one, do not count).
    static bool VideoAvailable(std::string* error = nullptr);

    // Opens the window and installs the render callback on the host's loop. Throws
    // InvalidOperationException when there is no display or SDL cannot make the window.
    WindowHost(Engine::RealTimeHost& host, Options options);
    WindowHost(Engine::RealTimeHost& host) : WindowHost(host, Options{}) {}
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Runs frames until the window is closed or the host is asked to quit.
    void Run();
    // Called at the end of each frame, after its drawing and before it is shown (screenshots,
    // read-backs).
    void SetAfterDraw(std::function<void(SDL_Renderer*)> afterDraw) { m_afterDraw = std::move(afterDraw); }
    // Asked before each frame's drawing whether that frame is drawn and shown at all (unset: every
    // one is). A frame left undrawn keeps the last picture; the tree can still be drawn on demand
    // through Scene().
    void SetDrawFilter(std::function<bool()> drawsFrame) { m_drawsFrame = std::move(drawsFrame); }
    // Called with every event before the engine sees it; answering true consumes it.
    void SetEventFilter(std::function<bool(const SDL_Event&)> filter) { m_filter = std::move(filter); }

    SDL_Window* Window() const noexcept { return m_window; }
    SDL_Renderer* Renderer() const noexcept { return m_renderer; }
    SceneRenderer& Scene() noexcept { return *m_scene; }
    InputRouter& Input() noexcept { return m_input; }
    bool CloseRequested() const noexcept { return m_closeRequested; }

private:
    bool PumpEvents();
    void UpdateSizes();
    void RenderFrame();

    Engine::RealTimeHost& m_host;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SceneRenderer> m_scene;
    InputRouter m_input;
    std::function<void(SDL_Renderer*)> m_afterDraw;
    std::function<bool()> m_drawsFrame;
    std::function<bool(const SDL_Event&)> m_filter;
    bool m_closeRequested = false;
};

}  // namespace Platform::RenderSdl
