/*
 * Boots the demo scene on a real-time host and shows it in a window or draws it into an off-screen
 * 1920 by 1080 target. Run goes off-screen when asked to, or when the video probe leaves a reason
 * in problem. The off-screen run is ended by elapsed time but taps by frame number, then saves its
 * last picture. The window run lasts until it is closed and uses neither seconds nor screenshot.
 */
#include "app/demo/DemoRunner.h"

#include <ostream>
#include <string>

#include "app/demo/DemoScene.h"
#include "platform/core/Clock.h"
#include "platform/core/DevicePaths.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/RealTimeHost.h"
#include "platform/render_sdl/OffscreenTarget.h"
#include "platform/render_sdl/SceneRenderer.h"
#include "platform/render_sdl/Screenshot.h"
#include "platform/render_sdl/WindowHost.h"

namespace Vrda::App {

using namespace Platform::RenderSdl;

std::filesystem::path DemoRunner::DefaultScreenshot() {
    // The build tree's top, which holds the packed resources the demo draws with.
    const auto packed = Platform::DevicePaths::FindAboveProgram("packed");
    // With no packed folder above the program, the picture goes into the program's own folder.
    return (packed ? packed->parent_path() : Platform::DevicePaths::ProgramFolder()) / "demo-screenshot.png";
}

namespace {

int RunOffscreen(const DemoRunner::Options& options, std::ostream& out) {
    const std::filesystem::path shotPath =
        options.screenshot.empty() ? DemoRunner::DefaultScreenshot() : options.screenshot;
    Platform::Engine::RealTimeHost host;
    // Registration comes before Boot, which asks for the scene by this name.
    DemoScene::Register();
    host.Loop().Boot(DemoScene::NAME);
    OffscreenTarget target(1920, 1080);
    SceneRenderer renderer(target.Renderer());
    renderer.SetSpriteResolver(DemoScene::PartSprite);
    host.Loop().SetRenderCallback([&] { renderer.Draw(); });

    const Platform::Clock& clock = Platform::Clock::Instance();
    const std::int64_t start = clock.MonotonicTicks();
    int frame = 0;
    // This is the loop condition, and frame counts its calls. The press and the release fall on
    // different calls, 30 and 32, so the button is held across frames; a run that ends earlier
    // never completes the tap.
    host.Run([&] {
        const double elapsed = static_cast<double>(clock.MonotonicTicks() - start) /
                               static_cast<double>(Platform::TimeSpan::TicksPerSecond);
        // One tap of the button a second in, so the picture shows the count.
        if (frame == 30) {
            Platform::Engine::PointerInput::Down(0, {DemoScene::BUTTON_X, DemoScene::BUTTON_Y});
        } else if (frame == 32) {
            Platform::Engine::PointerInput::Up(0, {DemoScene::BUTTON_X, DemoScene::BUTTON_Y});
        }
        ++frame;
        return elapsed < options.seconds;
    });
    const Screenshot shot = Screenshot::Capture(target.Renderer());
    // The callback refers to renderer, which is destroyed before host because it was declared
    // later. Clearing it keeps the loop from holding a dangling reference.
    host.Loop().SetRenderCallback({});
    shot.SavePng(shotPath);
    out << "Ran " << frame << " frames off-screen; the last one is in " << shotPath.string() << "\n";
    return 0;
}

}  // namespace

int DemoRunner::Run(const Options& options, std::ostream& out) {
    std::string problem;
    // The probe is skipped when off-screen was asked for. Otherwise problem doubles as its result:
    // the test below relies on a failed probe having written a reason there.
    if (!options.offscreen && !WindowHost::VideoAvailable(&problem)) {
        out << "No display (" << problem << "): running the demo off-screen for " << options.seconds
            << " seconds.\n";
    }
    if (options.offscreen || !problem.empty()) {
        return RunOffscreen(options, out);
    }
    Platform::Engine::RealTimeHost host;
    DemoScene::Register();
    host.Loop().Boot(DemoScene::NAME);
    // Declared after host, which it uses, so it is destroyed first.
    WindowHost window(host, {"vrda demo", 1280, 720, false});
    window.Scene().SetSpriteResolver(DemoScene::PartSprite);
    out << "The demo is open; close its window to end it.\n";
    window.Run();
    out << "The window was closed.\n";
    return 0;
}

}  // namespace Vrda::App
