// One off-screen frame at 1920x1080 of a novel stage (a full-screen background, three 800x1000
// stand pictures with faces, a speech window) drawn by its character camera, once plain and once
// with the blur copied over the camera's picture, through the software renderer. The target: the
// blurred frame within the 33 ms of a frame at 30 frames a second.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/CornerPlace.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/engine/Transform.h"
#include "platform/render_sdl/ImageEffects.h"
#include "platform/render_sdl/OffscreenTarget.h"
#include "platform/render_sdl/SceneRenderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CameraPostRender.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"

namespace {

using namespace Platform;
using Bench::PlaceAt;
using Engine::GameObject;

// Builds an opaque or translucent RGBA picture, depending on the colours given, as a chequerboard
// of 40-pixel squares: pixel (0, 0) takes a, (40, 0) takes b and (40, 40) takes a again.
std::shared_ptr<Assets::Sprite> Picture(int width, int height, UI::Color32 a, UI::Color32 b) {
    std::vector<std::uint8_t> rgba;
    // Four bytes per pixel, reserved up front: 8,294,400 for the 1920x1080 background. The casts
    // come before the multiplication so that it is done in size_t, not int.
    rgba.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const UI::Color32 c = ((x / 40) + (y / 40)) % 2 == 0 ? a : b;
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return Assets::Sprite::Create(
        std::make_shared<Assets::Texture2D>(width, height, std::move(rgba), "picture"));
}

// Member order matters: the renderer is built from the target, so the target must be declared
// first, and it is destroyed after the renderer. The render callback captures this, so a Stage
// must stay at one address while the callback is set.
struct Stage {
    Engine::HeadlessHost host;
    RenderSdl::OffscreenTarget target{1920, 1080};
    RenderSdl::SceneRenderer renderer{target.Renderer()};
    // Not owned here: it points at a component of the camera object and lets the benchmark turn
    // the blur on or off.
    UI::CameraPostRender* hook = nullptr;

    Stage() {
        host.BootEmptyScene();
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<UI::Canvas>();
        GameObject* cameraObject = GameObject::Create("CharacterCamera");
        // The centre of the 1920x1080 stage.
        cameraObject->GetTransform().SetPosition({960, 540, 0});
        auto& camera = cameraObject->AddComponent<UI::Camera>();
        hook = &cameraObject->AddComponent<UI::CameraPostRender>();
        hook->SetMaterial(std::make_shared<const UI::Material>(UI::ImageEffectShaders::BLUR));
        hook->SetEnabled(false);
        GameObject* layer = PlaceAt("CharacterLayer", canvas, 0, 0, 1920, 1080);
        // Only this nested canvas is given the camera. The background and characters hang under
        // it, while the speech window hangs under the outer canvas.
        layer->AddComponent<UI::Canvas>().SetWorldCamera(&camera);
        PlaceAt("BackGround", layer, 0, 0, 1920, 1080)
            ->AddComponent<UI::Image>()
            .SetSprite(Picture(1920, 1080, {90, 120, 170, 255}, {110, 140, 190, 255}));
        // One body and one face sprite are shared by all three characters, so the stage holds
        // three pictures in total, counting the background.
        const auto body = Picture(800, 1000, {220, 180, 160, 255}, {200, 150, 130, 255});
        const auto face = Picture(256, 256, {240, 220, 210, 255}, {230, 200, 190, 255});
        for (int i = 0; i < 3; ++i) {
            // The left edges fall at 60, 620 and 1180. With a width of 800, neighbours overlap by
            // 240 and the last one runs 60 past the right edge.
            GameObject* character =
                PlaceAt("Character", layer, 60 + static_cast<float>(i) * 560, -200, 800, 1000);
            character->AddComponent<UI::Image>().SetSprite(body);
            PlaceAt("Face", character, 272, 600, 256, 256)->AddComponent<UI::Image>().SetSprite(face);
        }
        // The alpha of 0.82 makes the window translucent, so it needs blending.
        PlaceAt("Window", canvas, 80, 30, 1760, 300)
            ->AddComponent<UI::Image>()
            .SetColor({0.05f, 0.06f, 0.12f, 0.82f});
        host.Loop().SetRenderCallback([this] { renderer.Draw(); });
        // Runs three frames with the callback already set, so the first frames of a new stage are
        // not timed.
        host.Step(3);
    }
    // The destructor body runs before any member is destroyed, and the renderer goes before the
    // host. Clearing the callback first keeps the host from holding one that refers to a renderer
    // already gone.
    ~Stage() { host.Loop().SetRenderCallback({}); }
};

void BM_StageFrame(benchmark::State& state) {
    Stage stage;
    // Argument 0 leaves the hook off for the plain frame, and 1 turns it on for the blurred one.
    stage.hook->SetEnabled(state.range(0) != 0);
    for (auto _ : state) {
        // The frame is told a fixed 1/30 s has passed, however long the drawing really takes.
        stage.host.Loop().RunFrame(1.0 / 30.0);
    }
    state.SetLabel(state.range(0) != 0 ? "blur" : "plain");
}
BENCHMARK(BM_StageFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The blur's own share of a frame: the reduction and the blur of a 1920x1080 picture, without the
// read-back and the copy.
void BM_BlurProgram(benchmark::State& state) {
    std::vector<std::uint32_t> pixels(1920 * 1080);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // The index runs on across rows, and 1920 / 40 = 48 is even, so every row starts with the
        // same colour: the picture is vertical stripes 40 pixels wide.
        pixels[i] = (i / 40) % 2 == 0 ? 0xFF5A78AAu : 0xFFDCB4A0u;
    }
    for (auto _ : state) {
        // Set anew on each pass so that every reduction starts from the full size; the blur then
        // takes the same two variables with the reduced picture.
        int width = 1920;
        int height = 1080;
        std::vector<std::uint32_t> reduced =
            RenderSdl::ImageEffects::Reduce(pixels, width, height, RenderSdl::ImageEffects::BLUR_REDUCTION);
        RenderSdl::ImageEffects::Blur(reduced, width, height, 2);
        benchmark::DoNotOptimize(reduced.data());
    }
}
BENCHMARK(BM_BlurProgram)->Unit(benchmark::kMillisecond);

}  // namespace
