// One off-screen frame at 1920x1080 of a busy screen (300 sliced images, 150 rich-text labels,
// 4 masks, 6 skeletons, 2 particle systems) beside a frame that draws nothing, both through the
// software renderer.
//
// The busy frame, release build pinned to three cores, the renderer before and after drawing
// text from one glyph atlas per face and sliced images as composed pictures, run by turns in
// five pairs, medians of real / CPU time:
//   load 35-50 on 15 cores: before 22.3 / 18.3 ms (910 calls), after 15.3 / 8.3 ms (310 calls)
//   load 49-51 on 15 cores: before 34.7 / 18.4 ms, after 16.8 / 9.5 ms
//   load 13-15 on 15 cores: before 15.1 / 15.1 ms, after 8.0 / 8.0 ms
//   load 13-14 on 15 cores: before 14.2 / 14.2 ms, after 6.3 / 6.3 ms
// (at the higher loads the real time is mostly waiting for a core: the CPU time is the frame's).
// Before, a third of the frame was glyphs blended under a colour modulation (about six times a
// plain blend) and a fifth the images' pieces stretched one by one. After (perf): the skeletons'
// triangles 16 %, the glyphs' blending 13 %, the composed pictures' copies 13 %, the fills and
// the clear 11 %, the particles' stretched dots 10 %, the renderer's own walk of the tree 30 %
// (a third of it type casts across the libraries, by name).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/CornerPlace.h"
#include "bench/SwingingFigures.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessHost.h"
#include "platform/render_sdl/OffscreenTarget.h"
#include "platform/render_sdl/SceneRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"

namespace {

using namespace Platform;
using Bench::PlaceAt;
using Engine::GameObject;

std::shared_ptr<Assets::Texture2D> Framed(int size, UI::Color32 fill, UI::Color32 rim) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool edge = x < size / 3 || y < size / 3 || x >= size - size / 3 || y >= size - size / 3;
            const UI::Color32 c = edge ? rim : fill;
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return std::make_shared<Assets::Texture2D>(size, size, std::move(rgba), "frame");
}

struct Screen {
    Engine::HeadlessHost host;
    RenderSdl::OffscreenTarget target{1920, 1080};
    RenderSdl::SceneRenderer renderer{target.Renderer()};
    GameObject* canvas = nullptr;

    Screen() {
        host.BootEmptyScene();
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<UI::Canvas>();
        host.Loop().SetRenderCallback([this] { renderer.Draw(); });
    }
    ~Screen() { host.Loop().SetRenderCallback({}); }

    void Busy() {
        auto sprite = Assets::Sprite::Create(Framed(48, {240, 236, 220, 255}, {200, 90, 50, 255}),
                                             {0, 0, 48, 48}, {0.5f, 0.5f}, 100, {16, 16, 16, 16});
        auto part = Assets::Sprite::Create(Framed(16, {220, 80, 80, 255}, {90, 30, 30, 255}));
        renderer.SetSpriteResolver([part](const std::string&) { return part; });
        for (int m = 0; m < 4; ++m) {
            GameObject* quadrant =
                PlaceAt("Mask" + std::to_string(m), canvas, static_cast<float>(m % 2) * 960,
                        static_cast<float>(m / 2) * 540, 960, 540);
            quadrant->AddComponent<UI::Image>().SetColor({0.1f, 0.12f, 0.18f, 1});
            quadrant->AddComponent<UI::Mask>();
            for (int i = 0; i < 75; ++i) {
                auto& image = PlaceAt("Image", quadrant, static_cast<float>(i % 10) * 95,
                                      static_cast<float>(i / 10) * 70, 90, 64)
                                  ->AddComponent<UI::Image>();
                image.SetSprite(sprite);
                image.SetType(UI::Image::Type::Sliced);
            }
            for (int i = 0; i < 37 + (m < 2 ? 1 : 0); ++i) {
                auto& text = PlaceAt("Label", quadrant, static_cast<float>(i % 4) * 240,
                                     static_cast<float>(i / 4) * 56, 236, 50)
                                 ->AddComponent<UI::Text>();
                text.SetFontSize(24);
                text.SetText("<color=#FFD24A>ラベル</color> " + std::to_string(m * 100 + i) +
                             " <size=18>小さい字</size>");
            }
        }
        const auto fighter = Bench::Figure("idle");
        for (int i = 0; i < 6; ++i) {
            auto& skeleton = PlaceAt("Fighter", canvas, 160 + static_cast<float>(i) * 300, 300, 10, 10)
                                 ->AddComponent<Animation::SkeletonGraphic>();
            skeleton.Initialize(fighter);
            skeleton.State().SetAnimation(0, "idle", true);
        }
        for (int i = 0; i < 2; ++i) {
            auto& sparks = PlaceAt("Sparks", canvas, 600 + static_cast<float>(i) * 700, 500, 10, 10)
                               ->AddComponent<Animation::ParticleSystem>();
            sparks.Main().loop = true;
            sparks.Main().emissionRate = 100;
            sparks.Main().startSize = 20;
            sparks.Play();
        }
    }
};

void BM_EmptyOffscreenFrame(benchmark::State& state) {
    Screen screen;
    screen.host.Step(3);
    for (auto _ : state) {
        screen.host.Loop().RunFrame(1.0 / 30.0);
    }
}
BENCHMARK(BM_EmptyOffscreenFrame)->Unit(benchmark::kMillisecond);

void BM_BusyOffscreenFrame(benchmark::State& state) {
    Screen screen;
    screen.Busy();
    screen.host.Step(30);  // glyphs cached, textures uploaded, particles under way
    for (auto _ : state) {
        screen.host.Loop().RunFrame(1.0 / 30.0);
    }
    state.counters["drawCalls"] = screen.renderer.LastFrame().drawCalls;
    state.counters["triangles"] = screen.renderer.LastFrame().triangles;
}
BENCHMARK(BM_BusyOffscreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace
